// URL-scheme registration: a per-user desktop entry that handles x-scheme-handler/<scheme>, made the default.
#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>

#include <fstream>
#include <iterator>
#include <system_error>

#include "core/config.h"
#include "platform/platform.h"

namespace velmar::platform {
namespace {

// Exec value: the path double-quoted with its reserved characters escaped, then escaped again as a string value.
std::string exec_argument(const std::string& path) {
  // First pass, for the Exec quoting rules: a$b% becomes "a\$b%", with the double quotes as part
  // of the text.
  std::string quoted = "\"";
  for (char c : path) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  quoted += '"';
  std::string value;
  // Second pass, for the file's string escapes and field codes: "a\$b%" becomes "a\\$b%%". It must
  // run after the quoting so that the backslashes added there are doubled as well.
  for (char c : quoted) {
    if (c == '\\')
      value += "\\\\";
    else if (c == '%')
      value += "%%";
    else
      value += c;
  }
  return value;
}

std::string desktop_entry(const std::string& scheme, const std::filesystem::path& executable) {
  // The %u is where the launcher puts the URL; it is added outside exec_argument, which would
  // double its percent sign. NoDisplay keeps the entry out of menus while it can still handle the
  // scheme.
  return "[Desktop Entry]\n"
         "Type=Application\n"
         "Name=" +
         std::string(config::product_name) +
         "\n"
         "Comment=" +
         std::string(config::description) +
         "\n"
         "Exec=" +
         exec_argument(executable.string()) +
         " %u\n"
         "Terminal=false\n"
         "NoDisplay=true\n"
         "MimeType=x-scheme-handler/" +
         scheme + ";\n";
}

// A missing file reads as empty text, which differs from a real entry and so leads to a write.
std::string read_text(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The text goes to a neighbour file that is then renamed over the target, so a reader sees the old
// entry or the new one, not half of one.
bool write_atomically(const std::filesystem::path& path, const std::string& text) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  if (error) return false;
  const auto temporary = path.string() + ".tmp";
  {
    // The inner block closes the file before the rename; flushing first brings buffered write
    // errors to light.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!(out << text) || !out.flush()) return false;
  }
  std::filesystem::rename(temporary, path, error);
  return !error;
}

bool is_default_handler(const std::string& scheme, const std::string& desktop_id) {
  GAppInfo* current = g_app_info_get_default_for_uri_scheme(scheme.c_str());
  if (!current) return false;
  const char* id = g_app_info_get_id(current);
  // The id belongs to the app info, so it is compared before the reference is dropped.
  const bool ours = id && desktop_id == id;
  g_object_unref(current);
  return ours;
}

}  // namespace

bool register_url_scheme(const std::string& scheme, const std::filesystem::path& executable) {
  const std::string desktop_id = std::string(config::identifier) + ".desktop";
  const auto entry_path = std::filesystem::path(g_get_user_data_dir()) / "applications" / desktop_id;
  const std::string entry = desktop_entry(scheme, executable);
  const bool entry_current = read_text(entry_path) == entry;
  if (!entry_current && !write_atomically(entry_path, entry)) return false;
  // Nothing is left to do when the entry was already right and is the default. A rewritten entry
  // is made the default again without asking, and one that lost its place to another application
  // takes it back.
  if (entry_current && is_default_handler(scheme, desktop_id)) return true;

  // Loaded from the file, so this has to follow the write.
  GDesktopAppInfo* info = g_desktop_app_info_new_from_filename(entry_path.c_str());
  if (!info) return false;
  const std::string mime_type = "x-scheme-handler/" + scheme;
  GError* error = nullptr;
  const bool set = g_app_info_set_as_default_for_type(G_APP_INFO(info), mime_type.c_str(), &error);
  if (error) g_error_free(error);
  g_object_unref(info);
  return set;
}

}  // namespace velmar::platform
