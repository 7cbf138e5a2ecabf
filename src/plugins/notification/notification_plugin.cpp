/*
 * Answers the page's notification commands: permission questions resolve at once, while a
 * notification is shown on the pool and its reply resolves only after the platform call returns.
 */
#include "plugins/notification/notification_plugin.h"

#include "platform/platform.h"

namespace velmar {
namespace {

// Gives an empty text for a missing or non-string field, so {"title": 5} yields an empty title
// instead of a throw.
std::string text_field(const Json& object, const char* key) {
  return object.is_object() && object.contains(key) && object.at(key).is_string() ? object.at(key).get<std::string>()
                                                                                  : std::string();
}

}  // namespace

void NotificationPlugin::handle(const std::string& command, Invoke invoke) {
  if (command == "is_permission_granted") {
    invoke.reply->resolve(true);
  } else if (command == "request_permission" || command == "permission_state") {
    invoke.reply->resolve("granted");
  } else if (command == "notify") {
    // A reference into invoke's arguments, so the texts are copied out before the task is posted.
    const Json& options = invoke.args.contains("options") ? invoke.args.at("options") : invoke.args;
    std::string title = text_field(options, "title");
    std::string body = text_field(options, "body");
    context_.pool.post([title = std::move(title), body = std::move(body), reply = invoke.reply] {
      platform::show_notification(title, body);
      reply->resolve(nullptr);
    });
  } else {
    invoke.reply->reject("notification." + command + " is not available in this shell");
  }
}

}  // namespace velmar
