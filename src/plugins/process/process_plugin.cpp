/*
 * Checks the page's exit and restart commands and passes them to the callbacks in control_.
 */
#include "plugins/process/process_plugin.h"

namespace velmar {

void ProcessPlugin::handle(const std::string& command, Invoke invoke) {
  if (command == "exit") {
    // A missing code counts as null and ends in exit code 0.
    const Json& code = invoke.args.contains("code") ? invoke.args.at("code") : Json();
    if (!code.is_null() && !code.is_number_integer()) {
      invoke.reply->reject("invalid args `code` for command `exit`: expected an integer");
      return;
    }
    // Resolved first, since nothing after the exit call can be relied on to run.
    invoke.reply->resolve(nullptr);
    control_.exit(code.is_null() ? 0 : code.get<int>());
  } else if (command == "restart") {
    invoke.reply->resolve(nullptr);
    control_.restart();
  } else {
    invoke.reply->reject("process." + command + " is not available in this shell");
  }
}

}  // namespace velmar
