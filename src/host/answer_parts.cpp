/*
 * Keeps answer texts under ids until their owner collects them. After reserve, fill and take may
 * come in either order: the first leaves its text or callback in the entry, the second removes the
 * entry and delivers.
 */
#include "host/answer_parts.h"

#include "host/random_id.h"

namespace velmar {

std::string AnswerParts::reserve(const void* owner, Clock::time_point now) {
  drop_expired(now);
  std::string id = random_id();
  while (kept_.contains(id)) id = random_id();
  kept_.emplace(id, Kept{owner, std::nullopt, nullptr, now});
  return id;
}

void AnswerParts::fill(const std::string& id, std::string text, Clock::time_point now) {
  const auto found = kept_.find(id);
  if (found == kept_.end()) return;
  if (!found->second.waiting) {
    found->second.text = std::move(text);
    found->second.since = now;
    return;
  }
  Answer answer = std::move(found->second.waiting);
  // Erased before the callback runs, so a callback that uses this object again cannot meet the
  // spent entry.
  kept_.erase(found);
  answer(std::move(text));
}

bool AnswerParts::take(const void* owner, std::string_view id, Answer answer, Clock::time_point now) {
  drop_expired(now);
  const auto found = kept_.find(std::string(id));
  if (found == kept_.end() || found->second.owner != owner || found->second.waiting) return false;
  if (!found->second.text) {
    found->second.waiting = std::move(answer);
    return true;
  }
  std::string text = std::move(*found->second.text);
  kept_.erase(found);
  answer(std::move(text));
  return true;
}

void AnswerParts::drop_expired(Clock::time_point now) {
  // An entry with a waiting callback is kept past its lifetime, since its taker still expects the
  // text.
  std::erase_if(kept_,
                [now](const auto& entry) { return !entry.second.waiting && now - entry.second.since >= lifetime; });
}

}  // namespace velmar
