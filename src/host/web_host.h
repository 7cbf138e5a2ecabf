#pragma once
// The window host: GTK windows with WebKit web views showing the embedded front end.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bridge/dispatcher.h"
#include "bridge/event_hub.h"
#include "core/asset_resolver.h"

namespace velmar {

// Connects to the display the windows open on; false when there is none.
bool open_display();

struct HostOptions {
  bool automation = false;                 // allow WebDriver sessions (start argument "--automation")
  std::filesystem::path website_data_dir;  // local storage, IndexedDB, cookies
  std::filesystem::path cache_dir;
  std::vector<std::string> plugin_scripts;  // injected after the bridge script
  // Hands an outside address (web, mail, phone) to the desktop's handler, off the window's thread.
  std::function<void(const std::string& uri)> open_externally;
};

class WebHost {
 public:
  WebHost(const AssetResolver& assets, const Dispatcher& dispatcher, EventHub& events, HostOptions options);
  ~WebHost();
  WebHost(const WebHost&) = delete;
  WebHost& operator=(const WebHost&) = delete;

  // The window "main" on the embedded page.
  void open_main_window();
  void raise_main_window();
  void deliver_event(const std::string& window, const std::string& event, const Json& payload);

  // Runs the event loop until the main window has closed (a close, quit() or a SIGTERM, SIGINT or SIGHUP lets
  // the page save first); answers the exit code.
  int run();
  void quit(int code);
  // After run(): ends every view and the WebKit context, and waits (a few seconds at most) until WebKit's
  // processes have written the web storage and ended.
  void shut_down();

  struct Impl;  // the GTK side, opaque here

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace velmar
