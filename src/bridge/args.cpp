/*
 * Looks up one named argument of a command, checks its JSON type and returns a copy. The required
 * readers go through require, the optional one makes the same presence test itself, and a failed
 * check leaves as an ArgumentError built by fail.
 */
#include "bridge/args.h"

namespace velmar {
namespace {

[[noreturn]] void fail(const std::string& command, const std::string& key, const std::string& problem) {
  throw ArgumentError("invalid args `" + key + "` for command `" + command + "`: " + problem);
}

// A null value counts as missing, like an absent key. The result refers into args, so it is valid
// only while args lives.
const Json& require(const std::string& command, const Json& args, const std::string& key) {
  if (!args.is_object() || !args.contains(key) || args.at(key).is_null()) {
    fail(command, key, "command " + command + " missing required key " + key);
  }
  return args.at(key);
}

}  // namespace

std::string require_string(const std::string& command, const Json& args, const std::string& key) {
  const Json& value = require(command, args, key);
  if (!value.is_string()) fail(command, key, "invalid type: expected a string");
  return value.get<std::string>();
}

bool require_bool(const std::string& command, const Json& args, const std::string& key) {
  const Json& value = require(command, args, key);
  if (!value.is_boolean()) fail(command, key, "invalid type: expected a boolean");
  return value.get<bool>();
}

std::optional<std::string> optional_string(const std::string& command, const Json& args, const std::string& key) {
  if (!args.is_object() || !args.contains(key) || args.at(key).is_null()) return std::nullopt;
  if (!args.at(key).is_string()) fail(command, key, "invalid type: expected a string");
  return args.at(key).get<std::string>();
}

}  // namespace velmar
