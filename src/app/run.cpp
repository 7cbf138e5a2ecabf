/*
 * Starts the application, runs its window loop and ends the process with the loop's exit code.
 * Plugins and dispatcher are built first and reach the window host through a pointer that is null
 * until the host exists and again once the loop has ended; events and quit requests outside that
 * span are dropped. Plugin events are posted to the main thread, then pass through the event hub
 * to the host. The single-instance claim is taken before the display opens and released after the
 * host has shut down.
 */
#include "app/run.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <stdexcept>

#include "app/app_context.h"
#include "app/context_thread.h"
#include "app/start_arguments.h"
#include "bridge/dispatcher.h"
#include "bridge/event_hub.h"
#include "commands/invoke_handler.h"
#include "core/config.h"
#include "core/worker_pool.h"
#include "host/main_thread.h"
#include "host/web_host.h"
#include "platform/platform.h"
#include "plugins/core/app_plugin.h"
#include "plugins/core/event_plugin.h"
#include "plugins/core/unsupported_plugin.h"
#include "plugins/deep_link/deep_link_plugin.h"
#include "plugins/notification/notification_plugin.h"
#include "plugins/opener/opener_plugin.h"
#include "plugins/process/process_plugin.h"
#include "plugins/sql/sql_plugin.h"

namespace velmar {
namespace {

constexpr int fatal_exit_code = 101;

// _exit skips destructors and the flushing of C streams, so the streams are flushed by hand first.
[[noreturn]] void fatal(const std::string& message) {
  std::cerr << message << std::endl;
  std::fflush(nullptr);
  _exit(fatal_exit_code);
}

// Core facilities the framework answers without registration; those this shell does not offer fail.
void add_core_plugins(Dispatcher& dispatcher, EventHub& events) {
  dispatcher.add_plugin(std::make_unique<AppPlugin>());
  dispatcher.add_plugin(std::make_unique<EventPlugin>(events));
  for (const char* facility : {"image", "menu", "path", "resources", "tray", "webview", "window"}) {
    dispatcher.add_plugin(std::make_unique<UnsupportedPlugin>(facility));
  }
}

void setup_hook() { DeepLinkPlugin::register_schemes(platform::executable_path()); }

}  // namespace

int run(int argc, char** argv) {
  const StartArguments start = parse_start_arguments(argc, argv);
  platform::start_gl_renderer_probe();  // forks, so before any thread starts
  mark_main_thread();

  WorkerPool pool;
  WebHost* host = nullptr;
  EventHub events([&host](const std::string& window, const std::string& event, const Json& payload) {
    if (host) host->deliver_event(window, event, payload);
  });
  PluginContext plugin_context{pool, [&events](const std::string& event, const Json& payload) {
                                 // Event and payload are copied because the posted work runs
                                 // later, when the caller's references may be gone.
                                 post_to_main([&events, event, payload] { events.emit(event, payload); });
                               }};
  bool restart_requested = false;

  auto dispatcher = std::make_unique<Dispatcher>();
  dispatcher->add_plugin(make_sql_plugin(plugin_context));
  dispatcher->add_plugin(std::make_unique<OpenerPlugin>(plugin_context));
  auto deep_link_plugin = std::make_unique<DeepLinkPlugin>(plugin_context, start.links);
  // The object stays where it is when its owner moves into the dispatcher, so this reference
  // remains good for delivering links until the dispatcher is reset.
  DeepLinkPlugin& deep_links = *deep_link_plugin;
  dispatcher->add_plugin(std::move(deep_link_plugin));
  dispatcher->add_plugin(std::make_unique<NotificationPlugin>(plugin_context));
  const auto quit = [&host](int code) {
    if (host) host->quit(code);
  };
  const auto restart = [&host, &restart_requested] {
    // Only a note for the end of run: the new process starts once this one has released its claim.
    restart_requested = true;
    if (host) host->quit(0);
  };
  dispatcher->add_plugin(std::make_unique<ProcessPlugin>(ProcessControl{quit, restart}));
  add_core_plugins(*dispatcher, events);
  dispatcher->set_own_commands([&pool](Invoke invoke) { return invoke_handler(std::move(invoke), pool); });

  std::optional<AppContext> context;
  // Stays false when the thread could not be created; a failure while building the context arrives
  // as an exception instead, so the two get different messages.
  bool context_built = false;
  try {
    context_built = run_on_own_thread(context_thread_stack, [&context] { context.emplace(build_app_context()); });
  } catch (const std::exception& error) {
    fatal(std::string("error while creating the generated application context: ") + error.what());
  }
  if (!context_built) fatal("unable to create thread with 8MiB stack");

  int exit_code = 0;
  try {
    const auto data_dir = platform::app_data_dir();
    if (!data_dir) throw std::runtime_error("the application-data folder cannot be resolved");

    // A later start hands its link to this instance, which raises its window.
    const auto claim =
        platform::claim_single_instance(data_dir->string(), start.links.empty() ? std::string() : start.links.front(),
                                        [&host, &deep_links](const std::string& link) {
                                          // A link can arrive before the window exists; raising is
                                          // then skipped, but the link still reaches the plugin.
                                          if (host) host->raise_main_window();
                                          if (!link.empty()) deep_links.deliver(link);
                                        });
    // The running instance has taken over, so this start ends as a success before any display or
    // window is opened.
    if (claim == platform::InstanceClaim::handed_over) return 0;
    if (claim == platform::InstanceClaim::holder_not_answering) {
      throw std::runtime_error("Velmar is already running on this data but does not answer");
    }

    if (!open_display()) throw std::runtime_error("cannot open the display");
    WebHost web(context->assets, *dispatcher, events,
                HostOptions{start.automation,
                            *data_dir / "webview",
                            platform::cache_dir() / "webview",
                            {std::string(link_click_script()), std::string(notification_page_script())},
                            [&pool](const std::string& uri) {
                              pool.post([uri] { platform::open_with_default_handler(uri); });
                            }});
    // From here on, events, quit requests and later starts reach the window.
    host = &web;
    web.open_main_window();
    pool.post(setup_hook);  // desktop-database work stays off the window's thread
    exit_code = web.run();
    // Until the web storage is written, a later start waits instead of reading what is not there yet.
    platform::stop_answering_later_starts();
    // Cleared before shutting down so that a late callback finds no host instead of one that is
    // closing.
    host = nullptr;
    web.shut_down();
    platform::release_single_instance();
  } catch (const std::exception& error) {
    fatal(std::string("error while running the application: ") + error.what());
  }

  // Plugins close what they hold (the SQL plugin its connection pools); commands still running on the workers
  // are not waited for.
  dispatcher.reset();
  // Comes after the claim is released, so the new process is not turned away as a second instance.
  // It gets the flags of this start but not its links.
  if (restart_requested) platform::start_detached(platform::executable_path(), start.flags);
  std::fflush(nullptr);
  // Ends the process without running the worker pool's destructor or those of static objects,
  // hence the flush just before.
  _exit(exit_code);
}

}  // namespace velmar
