#pragma once
// One call from the page: a command name, its named JSON arguments and the way back.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace velmar {

// Ordered, so objects keep their keys in insertion order (select rows list columns as the query does).
using Json = nlohmann::ordered_json;

// Answers one invoke. Safe to call from any thread; only the first answer counts.
class Reply {
 public:
  virtual ~Reply() = default;
  virtual void resolve(Json value) = 0;
  // The value as JSON text already written (large answers skip the JSON tree).
  virtual void resolve_json(std::string text) { resolve(Json::parse(text)); }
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
