/*
 * Translates the page's event commands into calls on the event hub, which is held by reference and
 * must outlive the plugin. Arguments are checked before the hub is called, and a bad one leaves as
 * an ArgumentError with no reply sent from here. A command that succeeds is resolved after the hub
 * call returns; an unknown one is rejected.
 */
#include "plugins/core/event_plugin.h"

#include "bridge/args.h"

namespace velmar {
namespace {

// Only JSON integers pass: 7 does, while 7.0 and "7" throw.
long long require_id(const std::string& command, const Json& args, const std::string& key) {
  if (!args.contains(key) || !args.at(key).is_number_integer()) {
    throw ArgumentError("invalid args `" + key + "` for command `" + command + "`: expected an integer");
  }
  return args.at(key).get<long long>();
}

// The target is a window label, or {label}.
std::string target_label(const Json& args) {
  // The conditional yields a copy, which this reference keeps alive to the end of the function.
  const Json& target = args.contains("target") ? args.at("target") : Json();
  if (target.is_string()) return target.get<std::string>();
  if (target.is_object() && target.contains("label") && target.at("label").is_string()) {
    return target.at("label").get<std::string>();
  }
  throw ArgumentError("invalid args `target` for command `emit_to`: expected a window label");
}

}  // namespace

void EventPlugin::handle(const std::string& command, Invoke invoke) {
  const Json& args = invoke.args;
  // An event sent without a payload carries null.
  const Json payload = args.contains("payload") ? args.at("payload") : Json();
  if (command == "listen") {
    // The page picks the id: it is registered with the hub, returned as the answer, and expected
    // back as "eventId" in unlisten.
    const long long id = require_id(command, args, "handler");
    hub_.listen(invoke.window, require_string(command, args, "event"), id);
    invoke.reply->resolve(id);
  } else if (command == "unlisten") {
    hub_.unlisten(invoke.window, require_string(command, args, "event"), require_id(command, args, "eventId"));
    invoke.reply->resolve(nullptr);
  } else if (command == "emit") {
    hub_.emit(require_string(command, args, "event"), payload);
    invoke.reply->resolve(nullptr);
  } else if (command == "emit_to") {
    hub_.emit_to(target_label(args), require_string(command, args, "event"), payload);
    invoke.reply->resolve(nullptr);
  } else {
    invoke.reply->reject("event." + command + " is not available in this shell");
  }
}

}  // namespace velmar
