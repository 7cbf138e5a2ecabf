/*
 * Decides whether a window's page may run a command. Plugin commands go through refusal(), which
 * first looks the exact name up in a fixed list for the main window and then, for open_url alone,
 * compares the address with a few allowed prefixes. The program's own commands have a separate
 * test that looks at the window only. Nothing here changes at run time: the answers depend on the
 * arguments and on constant tables.
 */
#include "permissions/permissions.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <unordered_set>

#include "core/config.h"

namespace velmar::permissions {
namespace {

// One capability, bound to the window "main". Grouped by facility, several names a line.
// clang-format off
constexpr std::array<std::string_view, 121> granted_names = {
    // app
    "plugin:app|bundle_type", "plugin:app|framework_version", "plugin:app|identifier", "plugin:app|name",
    "plugin:app|register_listener", "plugin:app|remove_listener", "plugin:app|supports_multiple_windows",
    "plugin:app|version",
    // event
    "plugin:event|emit", "plugin:event|emit_to", "plugin:event|listen", "plugin:event|unlisten",
    // image
    "plugin:image|from_bytes", "plugin:image|from_path", "plugin:image|new", "plugin:image|rgba", "plugin:image|size",
    // menu
    "plugin:menu|append", "plugin:menu|create_default", "plugin:menu|get", "plugin:menu|insert",
    "plugin:menu|is_checked", "plugin:menu|is_enabled", "plugin:menu|items", "plugin:menu|new", "plugin:menu|popup",
    "plugin:menu|prepend", "plugin:menu|remove", "plugin:menu|remove_at", "plugin:menu|set_accelerator",
    "plugin:menu|set_as_app_menu", "plugin:menu|set_as_help_menu_for_nsapp", "plugin:menu|set_as_window_menu",
    "plugin:menu|set_as_windows_menu_for_nsapp", "plugin:menu|set_checked", "plugin:menu|set_enabled",
    "plugin:menu|set_icon", "plugin:menu|set_text", "plugin:menu|text",
    // path
    "plugin:path|basename", "plugin:path|dirname", "plugin:path|extname", "plugin:path|is_absolute",
    "plugin:path|join", "plugin:path|normalize", "plugin:path|resolve", "plugin:path|resolve_directory",
    // resources
    "plugin:resources|close",
    // tray
    "plugin:tray|get_by_id", "plugin:tray|new", "plugin:tray|remove_by_id", "plugin:tray|set_icon",
    "plugin:tray|set_icon_as_template", "plugin:tray|set_icon_with_as_template", "plugin:tray|set_menu",
    "plugin:tray|set_show_menu_on_left_click", "plugin:tray|set_temp_dir_path", "plugin:tray|set_title",
    "plugin:tray|set_tooltip", "plugin:tray|set_visible",
    // webview
    "plugin:webview|get_all_webviews", "plugin:webview|internal_toggle_devtools", "plugin:webview|webview_position",
    "plugin:webview|webview_size",
    // window: reading only, apart from toggling maximisation
    "plugin:window|activity_name", "plugin:window|available_monitors", "plugin:window|current_monitor",
    "plugin:window|cursor_position", "plugin:window|get_all_windows", "plugin:window|inner_position",
    "plugin:window|inner_size", "plugin:window|internal_toggle_maximize", "plugin:window|is_always_on_top",
    "plugin:window|is_closable", "plugin:window|is_decorated", "plugin:window|is_enabled", "plugin:window|is_focused",
    "plugin:window|is_fullscreen", "plugin:window|is_maximizable", "plugin:window|is_maximized",
    "plugin:window|is_minimizable", "plugin:window|is_minimized", "plugin:window|is_resizable",
    "plugin:window|is_visible", "plugin:window|monitor_from_point", "plugin:window|outer_position",
    "plugin:window|outer_size", "plugin:window|primary_monitor", "plugin:window|scale_factor",
    "plugin:window|scene_identifier", "plugin:window|theme", "plugin:window|title",
    // deep link
    "plugin:deep-link|get_current",
    // notification
    "plugin:notification|batch", "plugin:notification|cancel", "plugin:notification|check_permissions",
    "plugin:notification|create_channel", "plugin:notification|delete_channel", "plugin:notification|get_active",
    "plugin:notification|get_pending", "plugin:notification|is_permission_granted",
    "plugin:notification|list_channels", "plugin:notification|notify", "plugin:notification|permission_state",
    "plugin:notification|register_action_types", "plugin:notification|register_listener",
    "plugin:notification|remove_active", "plugin:notification|request_permission", "plugin:notification|show",
    // opener
    "plugin:opener|open_url", "plugin:opener|reveal_item_in_dir",
    // process
    "plugin:process|exit", "plugin:process|restart",
    // sql: its default set plus "allow-execute"
    "plugin:sql|close", "plugin:sql|execute", "plugin:sql|load", "plugin:sql|select",
    // updater: granted, but no plugin answers
    "plugin:updater|check", "plugin:updater|download", "plugin:updater|download_and_install",
    "plugin:updater|install",
};
// clang-format on

constexpr std::array<std::string_view, 4> open_scopes = {"mailto:*", "tel:*", "http://*", "https://*"};

// Built from the array on the first call and kept for good; its views point at string literals, so
// they stay valid. The array's size is written out by hand: adding a name without raising it does
// not compile, and removing one without lowering it leaves an empty view at the end, which would
// make the empty command name count as granted.
const std::unordered_set<std::string_view>& granted_set() {
  static const std::unordered_set<std::string_view> set(granted_names.begin(), granted_names.end());
  return set;
}

// A pattern is a literal prefix followed by "*"; the scheme compares without regard to case.
bool matches_scope(std::string_view url, std::string_view pattern) {
  const std::string_view prefix = pattern.substr(0, pattern.size() - 1);
  if (url.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), url.begin(),
                    [](char p, char u) { return p == std::tolower(static_cast<unsigned char>(u)); });
}

}  // namespace

// The span refers to the constant array itself, so callers may keep it as long as the program
// runs.
std::span<const std::string_view> granted_commands() { return granted_names; }

// Both the label and the name must match exactly, letter case included; a granted name is still
// refused to a child window.
bool is_granted(std::string_view window, std::string_view command) {
  return window == config::main_window_label && granted_set().contains(command);
}

bool may_run_own_commands(std::string_view window) { return window == config::main_window_label; }

bool url_in_open_scope(std::string_view url) {
  return std::any_of(open_scopes.begin(), open_scopes.end(),
                     [url](std::string_view pattern) { return matches_scope(url, pattern); });
}

std::optional<std::string> refusal(std::string_view window, std::string_view command, const Json& args) {
  // The list holds "plugin:" names only, so one of the program's own commands would be refused
  // here; those are for may_run_own_commands(). The grant is tested before the arguments are
  // looked at.
  if (!is_granted(window, command)) {
    return std::string(command) + " not allowed on window \"" + std::string(window) + "\"";
  }
  if (command == "plugin:opener|open_url") {
    // The tests run left to right, so the member is read only once it is known to exist and to be
    // a string. A missing or non-string "url" becomes an empty address, which is shorter than each
    // allowed prefix and is therefore refused.
    const auto url = args.is_object() && args.contains("url") && args["url"].is_string()
                         ? args["url"].get<std::string>()
                         : std::string();
    if (!url_in_open_scope(url)) return "opener: \"" + url + "\" is not allowed by the open_url scope";
  }
  // Other granted commands pass without a look at their arguments, reveal_item_in_dir among them.
  return std::nullopt;
}

}  // namespace velmar::permissions
