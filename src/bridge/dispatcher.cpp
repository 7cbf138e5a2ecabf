/*
 * Takes an invoke through the origin check and then one of two ways: a name without the plugin
 * prefix goes to own_ if the window may run it, the others pass the permission check and reach the
 * plugin of their facility. A refusal, or a std::exception thrown on either way, rejects the
 * reply.
 */
#include "bridge/dispatcher.h"

#include <exception>

#include "bridge/origin.h"
#include "permissions/permissions.h"

namespace velmar {
namespace {

constexpr std::string_view plugin_prefix = "plugin:";

}  // namespace

void Dispatcher::add_plugin(std::unique_ptr<Plugin> plugin) {
  // The map's keys are views that own no text, so what facility() returns has to outlive the
  // entry.
  const std::string_view facility = plugin->facility();
  plugins_[facility] = std::move(plugin);
}

void Dispatcher::dispatch(Invoke invoke) const {
  // Kept apart because invoke is moved on below, while the rejections after that still need the
  // reply.
  const ReplyPtr reply = invoke.reply;
  if (!is_trusted_origin(invoke.origin)) {
    reply->reject("invoke of " + invoke.command + " refused: the page's origin \"" + invoke.origin +
                  "\" may not call the shell");
    return;
  }
  try {
    if (!invoke.command.starts_with(plugin_prefix)) {
      const std::string command = invoke.command;
      if (!permissions::may_run_own_commands(invoke.window)) {
        reply->reject(command + " not allowed on window \"" + invoke.window + "\"");
        return;
      }
      if (!own_ || !own_(std::move(invoke))) reply->reject("command " + command + " not found");
      return;
    }
    if (auto refused = permissions::refusal(invoke.window, invoke.command, invoke.args)) {
      reply->reject(*refused);
      return;
    }
    const std::string_view name = std::string_view(invoke.command).substr(plugin_prefix.size());
    // For "plugin:event|listen" name is "event|listen", bar is 5 and facility is "event". Without
    // a bar facility is the whole name and the call is rejected.
    const auto bar = name.find('|');
    const std::string_view facility = name.substr(0, bar);
    const auto plugin = plugins_.find(facility);
    if (bar == std::string_view::npos || plugin == plugins_.end()) {
      reply->reject("plugin " + std::string(facility) + " not found");
      return;
    }
    plugin->second->handle(std::string(name.substr(bar + 1)), std::move(invoke));
  } catch (const std::exception& error) {
    reply->reject(error.what());
  }
}

}  // namespace velmar
