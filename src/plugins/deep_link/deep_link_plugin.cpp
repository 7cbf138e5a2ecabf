/*
 * Keeps the latest deep links for pages that ask and emits an event when a new one arrives. Links
 * the program started with are stored as given, while later ones pass the scheme filter first.
 */
#include "plugins/deep_link/deep_link_plugin.h"

#include <algorithm>
#include <cctype>

#include "core/config.h"
#include "platform/platform.h"

namespace velmar {

DeepLinkPlugin::DeepLinkPlugin(PluginContext& context, std::vector<std::string> start_links)
    : context_(context), current_(std::move(start_links)) {}

void DeepLinkPlugin::handle(const std::string& command, Invoke invoke) {
  if (command != "get_current") {
    invoke.reply->reject("deep-link." + command + " is not available in this shell");
    return;
  }
  // No links are reported as null, not as an empty array.
  invoke.reply->resolve(current_.empty() ? Json() : Json(current_));
}

// A new link replaces the earlier ones, and one of another scheme changes nothing. The state is
// set before the event, so a listener that then asks for the current links gets this one.
void DeepLinkPlugin::deliver(const std::string& link) {
  const auto links = scheme_links({link});
  if (links.empty()) return;
  current_ = links;
  context_.emit(std::string(deep_link_event), Json(links));
}

void DeepLinkPlugin::register_schemes(const std::filesystem::path& executable) {
  platform::register_url_scheme(std::string(config::deep_link_scheme), executable);
}

// Only the argument is lower-cased, so the configured scheme must be lower case. With a scheme
// "abc", "ABC:go" is kept as written, while a bare "abc:" is dropped for having nothing after the
// colon.
std::vector<std::string> scheme_links(const std::vector<std::string>& arguments) {
  const std::string prefix = std::string(config::deep_link_scheme) + ":";
  std::vector<std::string> links;
  for (const auto& argument : arguments) {
    const bool of_scheme = argument.size() > prefix.size() &&
                           std::equal(prefix.begin(), prefix.end(), argument.begin(),
                                      [](char p, char a) { return p == std::tolower(static_cast<unsigned char>(a)); });
    if (of_scheme) links.push_back(argument);
  }
  return links;
}

}  // namespace velmar
