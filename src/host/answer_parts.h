#pragma once
// The later parts of a large answer, waiting for the page that asked: it asks for each once, by an id it cannot
// guess, so no single huge text goes to the page. An id is given out before its part is written; a page that asks
// for it earlier is answered when it is written. Main thread only.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace velmar {

class AnswerParts {
 public:
  using Clock = std::chrono::steady_clock;
  using Answer = std::function<void(std::string text)>;
  // A part its page has not asked for by then is dropped (the page went away meanwhile).
  static constexpr auto lifetime = std::chrono::seconds(60);

  // A place for a part of the view `owner`, its text still to come; the id is 128 random bits as 32 hex digits.
  std::string reserve(const void* owner, Clock::time_point now = Clock::now());
  // Writes the part: a page already waiting for it gets it now, else it is kept for the page's ask. Nothing for an
  // id that was dropped meanwhile.
  void fill(const std::string& id, std::string text, Clock::time_point now = Clock::now());
  // Asks for the part under `id` for `owner`, given out once: `answer` gets its text now or when it is written.
  // False for an unknown, used, asked or expired id, and for another view (which leaves the part to its own view).
  bool take(const void* owner, std::string_view id, Answer answer, Clock::time_point now = Clock::now());
  std::size_t size() const { return kept_.size(); }
  // Drops the parts nobody asked for within their lifetime; a part asked for waits for its text.
  void drop_expired(Clock::time_point now = Clock::now());

 private:
  struct Kept {
    const void* owner;
    std::optional<std::string> text;
    Answer waiting;
    Clock::time_point since;
  };

  std::unordered_map<std::string, Kept> kept_;
};

}  // namespace velmar
