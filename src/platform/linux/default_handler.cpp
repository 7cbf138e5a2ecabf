// Opening URLs and files with the desktop's default handler (GIO).
#include <gio/gio.h>

#include "platform/platform.h"

namespace velmar::platform {
namespace {

// Hands the URI to GIO, which allocates the error on failure; it is freed here because callers get
// only the result.
bool launch_uri(const std::string& uri) {
  GError* error = nullptr;
  const bool launched = g_app_info_launch_default_for_uri(uri.c_str(), nullptr, &error);
  if (error) g_error_free(error);
  return launched;
}

// The file manager's ShowItems selects the item; without one the folder opens.
bool show_in_file_manager(const std::string& file_uri) {
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
  if (!bus) return false;
  const char* uris[] = {file_uri.c_str(), nullptr};
  // Blocks for up to three seconds; a missing service, an error and a timeout all show as a null
  // reply.
  GVariant* reply = g_dbus_connection_call_sync(
      bus, "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1", "org.freedesktop.FileManager1", "ShowItems",
      g_variant_new("(^ass)", uris, ""), nullptr, G_DBUS_CALL_FLAGS_NONE, 3000, nullptr, nullptr);
  g_object_unref(bus);
  if (!reply) return false;
  g_variant_unref(reply);
  return true;
}

// g_filename_to_uri takes absolute paths only, so callers resolve theirs first. It percent-escapes
// the path; a failure gives an empty string.
std::string file_uri(const std::filesystem::path& path) {
  gchar* uri = g_filename_to_uri(path.c_str(), nullptr, nullptr);
  std::string text = uri ? uri : "";
  g_free(uri);
  return text;
}

}  // namespace

// A colon marks a URL unless the text starts with a slash: "/tmp/a:b" and "notes.txt" become file
// URIs, "mailto:x" passes unchanged.
bool open_with_default_handler(const std::string& url_or_path) {
  if (url_or_path.find(':') == std::string::npos || url_or_path.starts_with("/")) {
    return launch_uri(file_uri(std::filesystem::absolute(url_or_path)));
  }
  return launch_uri(url_or_path);
}

bool reveal_item_in_folder(const std::filesystem::path& item) {
  std::error_code error;
  const auto absolute = std::filesystem::absolute(item, error);
  if (error || !std::filesystem::exists(absolute, error)) return false;
  // The parent folder is opened only when ShowItems failed.
  return show_in_file_manager(file_uri(absolute)) || launch_uri(file_uri(absolute.parent_path()));
}

}  // namespace velmar::platform
