#pragma once
// Facility "opener": URLs and files go to the desktop's default handler.
#include "bridge/plugin.h"

namespace velmar {

class OpenerPlugin : public Plugin {
 public:
  explicit OpenerPlugin(PluginContext& context) : context_(context) {}
  std::string_view facility() const override { return "opener"; }
  void handle(const std::string& command, Invoke invoke) override;

 private:
  PluginContext& context_;
};

// Page script: link clicks that open a new tab (or with Ctrl/Shift) go to open_url instead of the web view.
std::string_view link_click_script();

}  // namespace velmar
