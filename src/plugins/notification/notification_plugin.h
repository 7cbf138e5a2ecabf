#pragma once
// Facility "notification": desktop notifications. A desktop needs no consent, so permission is always granted;
// without a notification service a notification is dropped quietly.
#include "bridge/plugin.h"

namespace velmar {

class NotificationPlugin : public Plugin {
 public:
  explicit NotificationPlugin(PluginContext& context) : context_(context) {}
  std::string_view facility() const override { return "notification"; }
  void handle(const std::string& command, Invoke invoke) override;

 private:
  PluginContext& context_;
};

// Page script: the page's Notification constructor and permission request go through this plugin.
std::string_view notification_page_script();

}  // namespace velmar
