#pragma once
// Which commands a window's page may invoke. Own commands need no grant; plugin commands only what is listed.
// Child windows (receipts, documents) print and close through the web view and are granted nothing.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "bridge/invoke.h"

namespace velmar::permissions {

// Every granted "plugin:<facility>|<command>" name; all are bound to the window "main".
std::span<const std::string_view> granted_commands();

bool is_granted(std::string_view window, std::string_view command);

// The program's own commands need no grant but answer the window "main" only.
bool may_run_own_commands(std::string_view window);

// Whether "open_url" may open the address ("mailto:*", "tel:*", "http://*", "https://*").
bool url_in_open_scope(std::string_view url);

// The refusal text when the invoke may not reach a plugin, nothing when it may.
std::optional<std::string> refusal(std::string_view window, std::string_view command, const Json& args);

}  // namespace velmar::permissions
