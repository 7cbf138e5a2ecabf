#pragma once
// The later parts of a large answer, waiting for the page that asked: it asks for each once, by an id it cannot
// guess, so no single huge text goes to the page. Main thread only.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace velmar {

class AnswerParts {
 public:
  using Clock = std::chrono::steady_clock;
  // A part its page has not asked for by then is dropped (the page went away meanwhile).
  static constexpr auto lifetime = std::chrono::seconds(60);

  // Keeps `text` for the view `owner`; the id is 128 random bits as 32 hex digits.
  std::string keep(const void* owner, std::string text, Clock::time_point now = Clock::now());
  // The text kept under `id` for `owner`, given out once; nothing for an unknown, used or expired id, or for
  // another view (which leaves the part to its own view).
  std::optional<std::string> take(const void* owner, std::string_view id, Clock::time_point now = Clock::now());
  std::size_t size() const { return kept_.size(); }
  void drop_expired(Clock::time_point now = Clock::now());

 private:
  struct Kept {
    const void* owner;
    std::string text;
    Clock::time_point since;
  };

  std::unordered_map<std::string, Kept> kept_;
};

}  // namespace velmar
