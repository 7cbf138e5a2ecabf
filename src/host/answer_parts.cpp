#include "host/answer_parts.h"

#include "host/random_id.h"

namespace velmar {

std::string AnswerParts::keep(const void* owner, std::string text, Clock::time_point now) {
  drop_expired(now);
  std::string id = random_id();
  while (kept_.contains(id)) id = random_id();
  kept_.emplace(id, Kept{owner, std::move(text), now});
  return id;
}

std::optional<std::string> AnswerParts::take(const void* owner, std::string_view id, Clock::time_point now) {
  drop_expired(now);
  const auto found = kept_.find(std::string(id));
  if (found == kept_.end() || found->second.owner != owner) return std::nullopt;
  std::string text = std::move(found->second.text);
  kept_.erase(found);
  return text;
}

void AnswerParts::drop_expired(Clock::time_point now) {
  std::erase_if(kept_, [now](const auto& entry) { return now - entry.second.since >= lifetime; });
}

}  // namespace velmar
