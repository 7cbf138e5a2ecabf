#pragma once
// Reads named arguments of a command; a missing or wrongly typed one names the command and the key.
#include <optional>
#include <stdexcept>
#include <string>

#include "bridge/invoke.h"

namespace velmar {

class ArgumentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string require_string(const std::string& command, const Json& args, const std::string& key);
bool require_bool(const std::string& command, const Json& args, const std::string& key);
std::optional<std::string> optional_string(const std::string& command, const Json& args, const std::string& key);

}  // namespace velmar
