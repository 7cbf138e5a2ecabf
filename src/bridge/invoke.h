#pragma once
// One call from the page: a command name, its named JSON arguments and the way back.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace velmar {

// Ordered, so objects keep their keys in insertion order (select rows list columns as the query does).
using Json = nlohmann::ordered_json;

// A value as JSON text already written (large answers skip the JSON tree). A large one comes in parts of bounded
// size: `text` is an object whose "rows" list goes on in `more_rows`, each part a JSON array of further rows.
struct JsonAnswer {
  JsonAnswer(std::string text) : text(std::move(text)) {}  // NOLINT: a whole answer converts as it is
  JsonAnswer(std::string text, std::vector<std::string> more_rows)
      : text(std::move(text)), more_rows(std::move(more_rows)) {}
  std::string text;
  std::vector<std::string> more_rows;
};

// Answers one invoke. Safe to call from any thread; only the first answer counts.
class Reply {
 public:
  virtual ~Reply() = default;
  virtual void resolve(Json value) = 0;
  virtual void resolve_json(std::string text) { resolve(Json::parse(text)); }
  // Whether a large answer may come in parts; only then does resolve_answer get any.
  virtual bool takes_parts() const { return false; }
  virtual void resolve_answer(JsonAnswer answer) { resolve_json(std::move(answer.text)); }
  virtual void reject(std::string message) = 0;
};
using ReplyPtr = std::shared_ptr<Reply>;

struct Invoke {
  std::string command;  // "greet" or "plugin:<facility>|<command>"
  Json args;            // always an object
  std::string window;   // label of the calling window ("main")
  std::string origin;   // origin of the calling page
  ReplyPtr reply;
};

}  // namespace velmar
