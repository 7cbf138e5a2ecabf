/*
 * Runs the application's windows on GTK and WebKit. The constructor sets up one web context and
 * one settings object, which the views share; new_view gives each page a view with its own label
 * and signal handlers, and the map from label to view then routes events and garbage collection.
 * Closing, quitting and termination signals meet in close_main_window, which lets the page save
 * before the window's destruction ends the main loop. The display must be open before a host is
 * made, and shut_down belongs after run has returned, because it destroys the remaining views and
 * waits for WebKit's processes.
 */
#include "host/web_host.h"

#include <glib-unix.h>
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "bridge/origin.h"
#include "bridge/page_script.h"
#include "core/config.h"
#include "host/asset_scheme.h"
#include "host/downloads.h"
#include "host/hardware_acceleration.h"
#include "host/navigation_policy.h"
#include "host/page_memory.h"
#include "host/random_id.h"
#include "host/script_channel.h"
#include "host/web_extension.h"
#include "host/window_icon.h"
#include "platform/platform.h"

namespace velmar {
namespace {

constexpr int child_default_width = 800;
constexpr int child_default_height = 600;
// How long a closing page may take to save what it holds back, and WebKit's processes to write theirs and end.
constexpr guint page_save_timeout_ms = 10000;
constexpr auto helper_exit_timeout = std::chrono::seconds(10);
constexpr guint helper_poll_interval_ms = 20;
// How long after the last large answer the web process collects the page's garbage.
constexpr std::chrono::milliseconds page_collection_delay{3000};
constexpr const char* collect_garbage_message = "velmar.collect-garbage";

// The plugin scripts come in by value, so they can be moved out here while the host's options keep
// their own list.
std::vector<std::string> page_scripts(const std::string& token, std::vector<std::string> plugin_scripts) {
  std::vector<std::string> scripts{bridge_page_script(token)};
  for (auto& script : plugin_scripts) scripts.push_back(std::move(script));
  return scripts;
}

// In debug builds the mere presence of the variable selects the development server, whatever its
// value; release builds do not look at it.
std::string start_page() {
#ifndef NDEBUG
  if (std::getenv("VELMAR_DEV_SERVER")) return std::string(config::dev_server_origin) + "/";
#endif
  return std::string(config::asset_origin) + "/";
}

// Judges by the view's current address. WebKit gives null before anything is loaded, which is
// passed on as an empty address.
bool page_is_ours(WebKitWebView* view) {
  const char* uri = webkit_web_view_get_uri(view);
  return is_trusted_origin(origin_of(uri ? uri : ""));
}

}  // namespace

struct WebHost::Impl {
  Impl(const AssetResolver& assets, const Dispatcher& dispatcher, EventHub& events, HostOptions options)
      : assets(assets),
        events(events),
        options(std::move(options)),
        page_memory(page_collection_delay, [this] { collect_page_garbage(); }),
        channel{dispatcher, random_id(), {}, answer_parts, page_memory} {
    // The scripts are filled in here because they need the channel's token. The member is named
    // through this, since the parameter of the same name has already been moved from.
    channel.scripts = page_scripts(channel.token, this->options.plugin_scripts);
  }

  const AssetResolver& assets;
  EventHub& events;
  HostOptions options;
  AnswerParts answer_parts;
  PageMemory page_memory;
  // Holds references to answer_parts and page_memory, so it is declared after them and destroyed
  // before them.
  ScriptChannelSetup channel;
  bool has_web_extension = false;
  // The context and the settings are owned references. shut_down releases them and sets them to
  // null, so the destructor does not release them again.
  WebKitWebContext* context = nullptr;
  WebKitSettings* settings = nullptr;
  // The window and its view are not owned; the window's "destroy" handler sets both to null, so
  // null means that there is no main window.
  GtkWidget* main_window = nullptr;
  WebKitWebView* main_view = nullptr;
  std::map<std::string, WebKitWebView*> views;  // label -> view
  // Counts up for each window a page asks for, even one that is then refused, so a child label is
  // not used twice.
  int next_child = 1;
  int exit_code = 0;
  // Set by the first close request and not reset; later requests see that a close is under way.
  bool main_window_closing = false;
  // The source id of the running save timeout, or 0 when there is none to remove.
  guint close_timeout = 0;
  std::vector<guint> signal_sources;  // held until the shut-down is over: a signal then changes nothing

  void create_context();
  void load_web_extension();
  void collect_page_garbage();
  WebKitWebView* new_view(const std::string& label, WebKitWebView* related);
  void close_main_window();
};

namespace {

// Hung on each view by new_view and deleted together with it, so that plain C callbacks can find
// their host and label.
struct ViewInfo {
  WebHost::Impl* host;
  std::string label;
};

// Only for views made by new_view; any other view has no such data, and the pointer is
// dereferenced unchecked.
ViewInfo& info_of(WebKitWebView* view) {
  return *static_cast<ViewInfo*>(g_object_get_data(G_OBJECT(view), "velmar-view-info"));
}

// Our pages stay in their window; web, mail and phone addresses go to the desktop's handler.
gboolean on_decide_policy(WebKitWebView* view, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                          gpointer) {
  // Responses and new-window requests keep WebKit's default handling; FALSE means that no decision
  // was taken here.
  if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) return FALSE;
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
  const std::string uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  switch (navigation_verdict(uri)) {
    case NavigationVerdict::stay:
      return FALSE;
    case NavigationVerdict::open_externally: {
      const auto kind = webkit_navigation_action_get_navigation_type(action);
      // A script that merely changes the location without a click starts no outside program: the
      // navigation is then ignored without opening anything.
      if (webkit_navigation_action_is_user_gesture(action) || kind == WEBKIT_NAVIGATION_TYPE_LINK_CLICKED ||
          kind == WEBKIT_NAVIGATION_TYPE_FORM_SUBMITTED) {
        info_of(view).host->options.open_externally(uri);
      }
      break;
    }
    case NavigationVerdict::drop:
      break;
  }
  // Reached for outside and dropped addresses alike: the view stays on its present page, and TRUE
  // tells WebKit that the decision has been made.
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

// The camera only for our own pages (barcode scanning); every other permission is refused.
gboolean on_permission_request(WebKitWebView* view, WebKitPermissionRequest* request, gpointer) {
  bool allow = false;
  if (WEBKIT_IS_USER_MEDIA_PERMISSION_REQUEST(request)) {
    auto* media = WEBKIT_USER_MEDIA_PERMISSION_REQUEST(request);
    // The request is granted or refused as a whole, so one for camera and microphone together is
    // refused.
    allow = page_is_ours(view) && webkit_user_media_permission_is_for_video_device(media) &&
            !webkit_user_media_permission_is_for_audio_device(media) &&
            !webkit_user_media_permission_is_for_display_device(media);
  } else if (WEBKIT_IS_DEVICE_INFO_PERMISSION_REQUEST(request)) {
    // Covers listing the media devices, which a page does to choose between cameras.
    allow = page_is_ours(view);
  }
  if (allow) {
    webkit_permission_request_allow(request);
  } else {
    webkit_permission_request_deny(request);
  }
  return TRUE;
}

// A page that loads anew has lost its listeners.
void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
  // Committed is the point where the new document replaces the old one; until then the old page is
  // still there and may receive events.
  if (event == WEBKIT_LOAD_COMMITTED) info_of(view).host->events.forget_window(info_of(view).label);
}

void on_view_destroyed(GtkWidget* widget, gpointer) {
  const ViewInfo& info = info_of(WEBKIT_WEB_VIEW(widget));
  // The view's data outlives this signal, so the label can still be read. Removing the map entry
  // keeps deliver_event and collect_page_garbage from using a dead view.
  info.host->events.forget_window(info.label);
  info.host->views.erase(info.label);
}

void on_child_title(WebKitWebView* view, GParamSpec*, gpointer window) {
  const char* title = webkit_web_view_get_title(view);
  // A missing or empty title falls back to the main window's, so a child window is not left
  // unnamed.
  gtk_window_set_title(GTK_WINDOW(window), title && *title ? title : std::string(config::main_window_title).c_str());
}

void on_child_close(WebKitWebView* view, gpointer) {
  GtkWidget* window = gtk_widget_get_toplevel(GTK_WIDGET(view));
  // The topmost ancestor of a view that is in no window is not a window; then the view itself is
  // destroyed.
  gtk_widget_destroy(gtk_widget_is_toplevel(window) ? window : GTK_WIDGET(view));
}

// A child window over the main window; its page may close it.
void show_in_child_window(WebKitWebView* view, int width, int height) {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_transient_for(GTK_WINDOW(window), GTK_WINDOW(info_of(view).host->main_window));
  // Each side falls back on its own: a request for 400 by 0 gives a window of 400 by 600.
  gtk_window_set_default_size(GTK_WINDOW(window), width > 0 ? width : child_default_width,
                              height > 0 ? height : child_default_height);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  // Called once by hand, because the title may have been set before the signal was connected; the
  // handler ignores its second argument.
  on_child_title(view, nullptr, window);
  g_signal_connect(view, "notify::title", G_CALLBACK(on_child_title), window);
  g_signal_connect(view, "close", G_CALLBACK(on_child_close), nullptr);
  gtk_widget_show_all(window);
}

// A window.open() popup (receipts, documents) gets a real window of the requested size.
void on_popup_ready(WebKitWebView* view, gpointer) {
  // WebKit knows the requested geometry only by the time of "ready-to-show", so the popup gets its
  // window here and not in on_create. Sides left at 0 take the default size.
  GdkRectangle geometry{0, 0, 0, 0};
  webkit_window_properties_get_geometry(webkit_web_view_get_window_properties(view), &geometry);
  show_in_child_window(view, geometry.width, geometry.height);
}

// A view related to its opener posts its invokes through the opener's channel, as the opener. So only an empty
// window that the opener writes into is related (the bridge script stays out of windows with an opener); a window
// opened on an address gets a view of its own, with its own label, whose page the permission lists grant nothing,
// and the opener gets no handle to it.
GtkWidget* on_create(WebKitWebView* view, WebKitNavigationAction* action, gpointer) {
  const char* requested = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  const std::string uri = requested ? requested : "";
  WebHost::Impl* host = info_of(view).host;
  const std::string label = "child-" + std::to_string(host->next_child++);
  if (uri.empty() || uri == "about:blank") {
    // WebKit requires the new view to be related to the one that asked, and it shows the popup
    // later through "ready-to-show".
    WebKitWebView* popup = host->new_view(label, view);
    g_signal_connect(popup, "ready-to-show", G_CALLBACK(on_popup_ready), nullptr);
    return GTK_WIDGET(popup);
  }
  switch (navigation_verdict(uri)) {
    case NavigationVerdict::stay: {
      WebKitWebView* child = host->new_view(label, nullptr);
      // No size is taken from the request here, so the zeros select 800 by 600.
      show_in_child_window(child, 0, 0);
      webkit_web_view_load_uri(child, uri.c_str());
      break;
    }
    case NavigationVerdict::open_externally:
      host->options.open_externally(uri);
      break;
    case NavigationVerdict::drop:
      break;
  }
  // Null tells WebKit that no view was created for the request, even when a separate window has
  // just been opened.
  return nullptr;
}

// window.print() shows the GTK print dialog over the page's window.
gboolean on_print(WebKitWebView* view, WebKitPrintOperation* operation, gpointer) {
  GtkWidget* window = gtk_widget_get_toplevel(GTK_WIDGET(view));
  webkit_print_operation_run_dialog(operation, gtk_widget_is_toplevel(window) ? GTK_WINDOW(window) : nullptr);
  // TRUE keeps WebKit from showing a print dialog of its own as well.
  return TRUE;
}

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
  unsigned major = 0, minor = 0, micro = 0;
  // Parts that the version text lacks stay 0: "2.5" would be reported as 2, 5 and 0.
  std::sscanf(std::string(config::version).c_str(), "%u.%u.%u", &major, &minor, &micro);
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, std::string(config::package_name).c_str());
  webkit_application_info_set_version(info, major, minor, micro);
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  // The driver's session drives the main window.
  g_signal_connect(session, "create-web-view",
                   G_CALLBACK(+[](WebKitAutomationSession*, gpointer host) -> WebKitWebView* {
                     // Hands over the existing view instead of making one; WebKit accepts it
                     // because new_view marked it as controlled by automation.
                     return static_cast<WebHost::Impl*>(host)->main_view;
                   }),
                   data);
}

}  // namespace

// Returns false when no display can be opened, where gtk_init would end the process. Must come
// before other GTK calls.
bool open_display() { return gtk_init_check(nullptr, nullptr); }

void WebHost::Impl::create_context() {
  // Kept in locals because the calls below take bare character pointers, which must stay valid
  // until they return.
  const std::string data_dir = options.website_data_dir.string();
  const std::string cache_dir = options.cache_dir.string();
  WebKitWebsiteDataManager* data = webkit_website_data_manager_new("base-data-directory", data_dir.c_str(),
                                                                   "base-cache-directory", cache_dir.c_str(), nullptr);
  const std::string cookies = (options.website_data_dir / "cookies.sqlite").string();
  // Without a storage file WebKit keeps cookies in memory only, and they would be lost when the
  // application ends.
  webkit_cookie_manager_set_persistent_storage(webkit_website_data_manager_get_cookie_manager(data), cookies.c_str(),
                                               WEBKIT_COOKIE_PERSISTENT_STORAGE_SQLITE);
  context = webkit_web_context_new_with_website_data_manager(data);
  // The context holds its own reference to the data manager, so ours can go.
  g_object_unref(data);
  webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  // This and the scheme registration come before the first view exists: a web process that is
  // already running would not pick up the extension, and a page could not load through an unknown
  // scheme.
  load_web_extension();
  register_asset_scheme(context, assets);
  handle_downloads(context);
  if (options.automation) {
    webkit_web_context_set_automation_allowed(context, TRUE);
    g_signal_connect(context, "automation-started", G_CALLBACK(on_automation_started), this);
  }
#ifndef NDEBUG
  constexpr gboolean developer_extras = TRUE;
#else
  constexpr gboolean developer_extras = FALSE;
#endif
  // Media streams are needed for the camera, and windows opened by script without a click would
  // otherwise not reach on_create.
  settings = webkit_settings_new_with_settings("enable-media-stream", TRUE, "javascript-can-open-windows-automatically",
                                               TRUE, "enable-developer-extras", developer_extras, nullptr);
  choose_hardware_acceleration(settings);
}

void WebHost::Impl::load_web_extension() {
  const auto dir = web_extension_dir(platform::executable_path());
  // A missing extension is no failure: the flag stays false, and collect_page_garbage returns at
  // once.
  if (!dir) {
    std::fprintf(stderr, "velmar: %s not found; the page's memory is given back only when WebKit collects it\n",
                 web_extension_file);
    return;
  }
  webkit_web_context_set_web_extensions_directory(context, dir->c_str());
  has_web_extension = true;
}

void WebHost::Impl::collect_page_garbage() {
  if (!has_web_extension) return;
  for (const auto& [label, view] : views) {
    // The call returns before the page answers. The callback takes no pointer to the host, so it
    // does not depend on the host when the answer comes.
    webkit_web_view_send_message_to_page(
        view, webkit_user_message_new(collect_garbage_message, nullptr), nullptr,
        +[](GObject* view, GAsyncResult* result, gpointer) {
          GError* error = nullptr;
          WebKitUserMessage* reply = webkit_web_view_send_message_to_page_finish(WEBKIT_WEB_VIEW(view), result, &error);
          // A null reply goes with a set error, which must be freed here.
          if (!reply) {
            g_log("velmar", G_LOG_LEVEL_DEBUG, "the web process did not collect the page's garbage: %s",
                  error->message);
            g_error_free(error);
            return;
          }
          // The parameters belong to the reply and are not released separately. A reply that
          // carries no double is logged as -1.0 ms.
          GVariant* ms = webkit_user_message_get_parameters(reply);
          g_log("velmar", G_LOG_LEVEL_DEBUG, "the web process collected the page's garbage in %.1f ms",
                ms && g_variant_is_of_type(ms, G_VARIANT_TYPE_DOUBLE) ? g_variant_get_double(ms) : -1.0);
          g_object_unref(reply);
        },
        nullptr);
  }
}

WebKitWebView* WebHost::Impl::new_view(const std::string& label, WebKitWebView* related) {
  // The manager is made for this label, so invokes that arrive through it count as coming from
  // this window.
  WebKitUserContentManager* manager = make_content_manager(channel, label);
  if (options.automation) keep_drawing_for_screenshots(manager, settings);
  show_motion_statically(manager, settings);
  // A related view shares its opener's context and web process, so only an unrelated one is given
  // the context.
  auto* object = G_OBJECT(
      related ? g_object_new(WEBKIT_TYPE_WEB_VIEW, "related-view", related, "user-content-manager", manager, "settings",
                             settings, "is-controlled-by-automation", options.automation, nullptr)
              : g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager", manager, "settings",
                             settings, "is-controlled-by-automation", options.automation, nullptr));
  WebKitWebView* view = WEBKIT_WEB_VIEW(object);
  attach_view(manager, view);
  // The view has taken its own reference to the manager.
  g_object_unref(manager);
  // Must be in place before the handlers below are connected, since they read it through info_of.
  g_object_set_data_full(object, "velmar-view-info", new ViewInfo{this, label},
                         [](gpointer info) { delete static_cast<ViewInfo*>(info); });
  g_signal_connect(view, "decide-policy", G_CALLBACK(on_decide_policy), nullptr);
  g_signal_connect(view, "create", G_CALLBACK(on_create), nullptr);
  g_signal_connect(view, "permission-request", G_CALLBACK(on_permission_request), nullptr);
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), nullptr);
  g_signal_connect(view, "print", G_CALLBACK(on_print), nullptr);
  g_signal_connect(view, "destroy", G_CALLBACK(on_view_destroyed), nullptr);
  // The map does not own the view; the container or WebKit, whichever receives it, does. The entry
  // lasts until "destroy".
  views[label] = view;
  return view;
}

WebHost::WebHost(const AssetResolver& assets, const Dispatcher& dispatcher, EventHub& events, HostOptions options)
    : impl_(std::make_unique<Impl>(assets, dispatcher, events, std::move(options))) {
  impl_->create_context();
}

// After shut_down most of this finds nothing left to do. The window goes while the Impl still
// exists, because its "destroy" handler writes to it.
WebHost::~WebHost() {
  for (const guint source : impl_->signal_sources) g_source_remove(source);
  if (impl_->main_window) gtk_widget_destroy(impl_->main_window);
  if (impl_->settings) g_object_unref(impl_->settings);
  if (impl_->context) g_object_unref(impl_->context);
}

namespace {

// Shared by the timeout and the page's answer. Whichever comes second finds the pointer null and
// does nothing.
gboolean destroy_main_window(gpointer data) {
  auto* impl = static_cast<WebHost::Impl*>(data);
  if (impl->main_window) gtk_widget_destroy(impl->main_window);
  return G_SOURCE_REMOVE;
}

}  // namespace

// Closing lets the page first save what it holds back for a moment (it does so on "pagehide"); a page that does
// not answer in time is closed all the same.
void WebHost::Impl::close_main_window() {
  if (!main_window) {
    // Without a window there is nothing to save. gtk_main_quit may only be called while a main
    // loop runs, hence the level check.
    if (gtk_main_level() > 0) gtk_main_quit();
    return;
  }
  // Further signals or calls to quit neither restart the timeout nor send the page the event
  // again.
  if (main_window_closing) return;
  main_window_closing = true;
  close_timeout = g_timeout_add(
      page_save_timeout_ms,
      +[](gpointer impl) -> gboolean {
        // Cleared first, so that the window's "destroy" handler does not remove the source that is
        // just running; the returned G_SOURCE_REMOVE ends it.
        static_cast<Impl*>(impl)->close_timeout = 0;
        std::fprintf(stderr, "velmar: the page did not answer \"pagehide\" in time; closing it all the same\n");
        return destroy_main_window(impl);
      },
      this);
  // dispatchEvent returns only after the page's listeners have run, so the callback comes once
  // their synchronous work is done.
  webkit_web_view_evaluate_javascript(
      main_view, "window.dispatchEvent(new Event('pagehide'))", -1, nullptr, nullptr, nullptr,
      +[](GObject* view, GAsyncResult* result, gpointer impl) {
        // The result is only released. A script that failed closes the window just the same.
        if (JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, nullptr)) {
          g_object_unref(value);
        }
        destroy_main_window(impl);
      },
      this);
}

void WebHost::open_main_window() {
  Impl& host = *impl_;
  set_default_window_icon(host.assets);
  host.main_window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(host.main_window), std::string(config::main_window_title).c_str());
  gtk_window_set_default_size(GTK_WINDOW(host.main_window), config::main_window_width, config::main_window_height);
  // A second close while the page does not answer closes at once.
  g_signal_connect(host.main_window, "delete-event", G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer data) -> gboolean {
                     auto* impl = static_cast<Impl*>(data);
                     // FALSE lets GTK destroy the window; TRUE below keeps it open until the page
                     // has answered or the time is up.
                     if (impl->main_window_closing) return FALSE;
                     impl->close_main_window();
                     return TRUE;
                   }),
                   impl_.get());
  // Every way of closing ends here. Removing the timeout keeps it from firing later, and quitting
  // the loop lets run return.
  g_signal_connect(host.main_window, "destroy", G_CALLBACK(+[](GtkWidget*, gpointer data) {
                     auto* impl = static_cast<Impl*>(data);
                     if (impl->close_timeout) g_source_remove(impl->close_timeout);
                     impl->close_timeout = 0;
                     impl->main_window = nullptr;
                     impl->main_view = nullptr;
                     // The window may also be destroyed by shut_down or the destructor, when no
                     // main loop is running.
                     if (gtk_main_level() > 0) gtk_main_quit();
                   }),
                   impl_.get());
  host.main_view = host.new_view(std::string(config::main_window_label), nullptr);
  if (host.options.automation) {
    // Only the driver may close the main window from the page side (ending its session, at once: the driver
    // ends the process right after).
    g_signal_connect(host.main_view, "close",
                     G_CALLBACK(+[](WebKitWebView*, gpointer window) { gtk_widget_destroy(GTK_WIDGET(window)); }),
                     host.main_window);
  }
  gtk_container_add(GTK_CONTAINER(host.main_window), GTK_WIDGET(host.main_view));
  webkit_web_view_load_uri(host.main_view, start_page().c_str());
  gtk_widget_show_all(host.main_window);
  // Lets the page receive keys without a click first.
  gtk_widget_grab_focus(GTK_WIDGET(host.main_view));
}

void WebHost::raise_main_window() {
  if (impl_->main_window) gtk_window_present(GTK_WINDOW(impl_->main_window));
}

void WebHost::deliver_event(const std::string& window, const std::string& event, const Json& payload) {
  const auto view = impl_->views.find(window);
  // The window may have closed before its event arrives; the event is then dropped.
  if (view == impl_->views.end()) return;
  const std::string script = event_delivery_script(event, payload);
  // Nothing waits for the script, and its result or failure is not reported.
  webkit_web_view_evaluate_javascript(view->second, script.c_str(), -1, nullptr, nullptr, nullptr, nullptr, nullptr);
}

int WebHost::run() {
  // A session logout or kill asks politely: the page saves, then the loop ends so storage closes in order.
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    // GLib calls this from the main loop and not inside the signal handler itself, so it may use
    // GTK.
    impl_->signal_sources.push_back(g_unix_signal_add(
        signal,
        +[](gpointer impl) -> gboolean {
          static_cast<Impl*>(impl)->close_main_window();
          // Keeping the source means a second signal does not fall back to the default action and
          // kill the process while the page saves.
          return G_SOURCE_CONTINUE;
        },
        impl_.get()));
  }
  gtk_main();
  return impl_->exit_code;
}

void WebHost::quit(int code) {
  // Stored before closing starts, since run returns it when the loop ends. If quit is called again
  // during the close, the later code counts.
  impl_->exit_code = code;
  impl_->close_main_window();
}

void WebHost::shut_down() {
  Impl& host = *impl_;
  // Collected first, because destroying a window removes its view from the map being walked. The
  // extra reference keeps each pointer valid until its turn.
  std::vector<GtkWidget*> windows;
  for (const auto& [label, view] : host.views) {
    GtkWidget* window = gtk_widget_get_toplevel(GTK_WIDGET(view));
    windows.push_back(GTK_WIDGET(g_object_ref(gtk_widget_is_toplevel(window) ? window : GTK_WIDGET(view))));
  }
  for (GtkWidget* window : windows) {
    gtk_widget_destroy(window);
    g_object_unref(window);
  }
  if (host.settings) g_object_unref(host.settings);
  host.settings = nullptr;
  if (host.context) g_object_unref(host.context);
  host.context = nullptr;

  // WebKit's network process commits local storage, IndexedDB and cookies when it ends; a start after this
  // process's end must find them written, so wait for its processes (they end once the context is gone).
  struct Wait {
    // gtk_main has returned by now, so the wait runs a loop of its own, which also lets pending
    // GLib work go on.
    GMainLoop* loop;
    std::chrono::steady_clock::time_point deadline;
  } wait{g_main_loop_new(nullptr, FALSE), std::chrono::steady_clock::now() + helper_exit_timeout};
  const auto helpers_done = +[](gpointer data) -> gboolean {
    auto* wait = static_cast<Wait*>(data);
    // Polls every 20 ms and gives up after 10 seconds, so at most about 500 rounds.
    if (!platform::running_children("WebKit").empty() && std::chrono::steady_clock::now() < wait->deadline) {
      return G_SOURCE_CONTINUE;
    }
    g_main_loop_quit(wait->loop);
    return G_SOURCE_REMOVE;
  };
  // Asked once directly: if the processes are already gone, no timer is started and the loop is
  // not entered.
  if (helpers_done(&wait) == G_SOURCE_CONTINUE) {
    g_timeout_add(helper_poll_interval_ms, helpers_done, &wait);
    g_main_loop_run(wait.loop);
  }
  g_main_loop_unref(wait.loop);
  // The wait ends on success or at the deadline alike, so the processes are checked again to tell
  // which it was.
  if (!platform::running_children("WebKit").empty()) {
    std::fprintf(stderr, "velmar: WebKit's processes had not ended in time; web storage may be written late\n");
  }
  // Removed last: during the wait a signal still reaches close_main_window, which finds no window
  // and no GTK main loop and so does nothing.
  for (const guint source : host.signal_sources) g_source_remove(source);
  host.signal_sources.clear();
}

}  // namespace velmar
