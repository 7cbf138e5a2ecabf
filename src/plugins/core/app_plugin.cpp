/*
 * Answers the page's questions about the application from a fixed table; a command is a key in it,
 * and an unknown one is rejected.
 */
#include "plugins/core/app_plugin.h"

#include <unordered_map>

#include "core/config.h"

namespace velmar {

void AppPlugin::handle(const std::string& command, Invoke invoke) {
  // Built on the first call and kept. The string_view keys stay valid because they point at
  // literals.
  static const std::unordered_map<std::string_view, Json> answers = {
      {"version", std::string(config::version)},
      {"name", std::string(config::product_name)},
      {"identifier", std::string(config::identifier)},
      {"framework_version", std::string(config::version)},
      {"bundle_type", nullptr},
      {"supports_multiple_windows", true},
  };
  const auto answer = answers.find(command);
  if (answer == answers.end()) {
    invoke.reply->reject("app." + command + " is not available in this shell");
    return;
  }
  // A null answer, as for "bundle_type", is still a success.
  invoke.reply->resolve(answer->second);
}

}  // namespace velmar
