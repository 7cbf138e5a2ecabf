/*
 * Holds the program's fixed names, main window settings and page origins as compile-time
 * constants. VELMAR_VERSION, VELMAR_IDENTIFIER and VELMAR_SITE_HOST must be defined as string
 * literals before this header is read, or it does not compile.
 */
#pragma once
// The compiled-in application configuration.
#include <string_view>

namespace velmar::config {

inline constexpr std::string_view product_name = "Velmar";
inline constexpr std::string_view version = VELMAR_VERSION;
inline constexpr std::string_view identifier = VELMAR_IDENTIFIER;
inline constexpr std::string_view site_host = VELMAR_SITE_HOST;
inline constexpr std::string_view package_name = "velmar";
inline constexpr std::string_view authors = "CorvanLab";
inline constexpr std::string_view description = "Warehouse management system";
inline constexpr std::string_view deep_link_scheme = "velmar";

inline constexpr std::string_view main_window_label = "main";
inline constexpr std::string_view main_window_title = "velmar";
inline constexpr std::string_view main_window_page = "index.html";
inline constexpr int main_window_width = 800;
inline constexpr int main_window_height = 600;

// Scheme the web view loads the embedded page from; its origin is "<scheme>://localhost".
inline constexpr std::string_view asset_scheme = "velmar-app";
// Repeats the text of asset_scheme instead of deriving it, so the two must be changed together.
inline constexpr std::string_view asset_origin = "velmar-app://localhost";
inline constexpr std::string_view dev_server_origin = "http://localhost:1420";

}  // namespace velmar::config
