#pragma once
// Facility "deep-link": links of the program's scheme, from the start argument and from later starts.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/plugin.h"

namespace velmar {

// Event the page hears when a link arrives while the program runs; the payload is the list of links.
inline constexpr std::string_view deep_link_event = "deep-link://new-url";

class DeepLinkPlugin : public Plugin {
 public:
  DeepLinkPlugin(PluginContext& context, std::vector<std::string> start_links);
  std::string_view facility() const override { return "deep-link"; }
  void handle(const std::string& command, Invoke invoke) override;

  // Main thread: a link handed over by a later start.
  void deliver(const std::string& link);

  // Registers this executable for every configured desktop scheme; failures are dropped.
  static void register_schemes(const std::filesystem::path& executable);

 private:
  PluginContext& context_;
  std::vector<std::string> current_;
};

// The arguments that are links of the configured scheme.
std::vector<std::string> scheme_links(const std::vector<std::string>& arguments);

}  // namespace velmar
