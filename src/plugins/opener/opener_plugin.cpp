/*
 * Hands addresses and paths to the desktop from a pool task, which settles the reply by whether
 * the platform call succeeded.
 */
#include "plugins/opener/opener_plugin.h"

#include "bridge/args.h"
#include "platform/platform.h"

namespace velmar {

void OpenerPlugin::handle(const std::string& command, Invoke invoke) {
  if (command == "open_url") {
    // The permission check has already held the address to the open_url scope.
    const std::string url = require_string(command, invoke.args, "url");
    // The task outlives this call, so it holds its own copy of the text and of the reply handle;
    // the handler itself returns before the desktop has answered.
    context_.pool.post([url, reply = invoke.reply] {
      if (platform::open_with_default_handler(url)) {
        reply->resolve(nullptr);
      } else {
        reply->reject("no application could open " + url);
      }
    });
  } else if (command == "reveal_item_in_dir") {
    const std::string path = require_string(command, invoke.args, "path");
    context_.pool.post([path, reply = invoke.reply] {
      if (platform::reveal_item_in_folder(path)) {
        reply->resolve(nullptr);
      } else {
        reply->reject("could not show " + path + " in its folder");
      }
    });
  } else {
    invoke.reply->reject("opener." + command + " is not available in this shell");
  }
}

}  // namespace velmar
