/*
 * Answers a greeting built from the required "name" argument, which require_string looks up.
 */
#include "commands/greet.h"

#include "bridge/args.h"

namespace velmar {

Json greet_command(const Json& args) {
  const std::string name = require_string("greet", args, "name");
  return "Hello, " + name + "! You've been greeted from the native side!";
}

}  // namespace velmar
