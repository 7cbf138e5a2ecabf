#pragma once
// One call from the page: a command name, its named JSON arguments and the way back.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace velmar {

// Ordered, so objects keep their keys in insertion order (select rows list columns as the query does).
using Json = nlohmann::ordered_json;

// A value as JSON text already written (large answers skip the JSON tree), or a string value as it is (`plain`),
// which our own page gets without its text being parsed as JSON.
struct JsonAnswer {
  JsonAnswer(std::string text) : text(std::move(text)) {}  // NOLINT: a whole answer converts as it is
  static JsonAnswer plain_text(std::string text) {
    JsonAnswer answer(std::move(text));
    answer.plain = true;
    return answer;
  }
  std::string text;
  bool plain = false;
};

// Answers one invoke. Safe to call from any thread; only the first answer counts.
class Reply {
 public:
  virtual ~Reply() = default;
  virtual void resolve(Json value) = 0;
  virtual void resolve_json(std::string text) { resolve(Json::parse(text)); }
  // Whether a large answer may go in parts while it is still being made; only then does send_part get any.
  virtual bool takes_parts() const { return false; }
  // A part of an answer being made, all from one thread in order: the first is the value, an object whose "rows"
  // go on in the later parts, each a JSON array of further rows. Then resolve_answer gets the last part, or reject
  // a failure, which fails the whole answer.
  virtual void send_part(std::string text) { resolve_json(std::move(text)); }
  virtual void resolve_answer(JsonAnswer answer) {
    if (answer.plain) {
      resolve(Json(std::move(answer.text)));
    } else {
      resolve_json(std::move(answer.text));
    }
  }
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
