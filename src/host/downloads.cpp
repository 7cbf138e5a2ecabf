/*
 * Gives each download of a context its place and cleans up after a failed one.
 * on_decide_destination reserves an empty file and keeps its path on the download object;
 * on_failed reads that path back to remove the file and tell the page. A missing path means the
 * download was refused before it had one.
 */
#include "host/downloads.h"

#include <filesystem>
#include <string>
#include <system_error>

#include "bridge/invoke.h"
#include "host/download_names.h"
#include "platform/platform.h"

namespace velmar {
namespace {

constexpr const char* path_key = "velmar-path";

void tell_page(WebKitDownload* download, const std::string& file_name, const std::string& message) {
  WebKitWebView* view = webkit_download_get_web_view(download);
  if (!view) return;
  const Json detail = {{"fileName", file_name}, {"message", message}};
  // The JSON stands in the script as an object literal; replace turns invalid UTF-8 into U+FFFD
  // where dump would otherwise throw.
  const std::string script = "window.dispatchEvent(new CustomEvent('velmar:download_failed',{detail:" +
                             detail.dump(-1, ' ', false, Json::error_handler_t::replace) + "}));";
  webkit_web_view_evaluate_javascript(view, script.c_str(), -1, nullptr, nullptr, nullptr, nullptr, nullptr);
}

const char* reserved_path(WebKitDownload* download) {
  return static_cast<const char*>(g_object_get_data(G_OBJECT(download), path_key));
}

gboolean on_decide_destination(WebKitDownload* download, gchar* suggested, gpointer) {
  const std::string name = clean_download_name(suggested ? suggested : "");
  const auto path = reserve_download_path(platform::downloads_dir(), name);
  if (!path) {
    tell_page(download, name, "The file could not be saved in " + platform::downloads_dir().string());
    // Cancelling leads to on_failed, which finds no path and stays silent, so the page is told
    // once.
    webkit_download_cancel(download);
    return TRUE;
  }
  // The copy is freed with the download, so on_failed can still read it.
  g_object_set_data_full(G_OBJECT(download), path_key, g_strdup(path->c_str()), g_free);
  gchar* uri = g_filename_to_uri(path->c_str(), nullptr, nullptr);
  webkit_download_set_allow_overwrite(download, TRUE);  // over the empty file reserved for it
  webkit_download_set_destination(download, uri);
  g_free(uri);
  return TRUE;
}

void on_failed(WebKitDownload* download, GError* error, gpointer) {
  const char* path = reserved_path(download);
  if (!path) return;  // refused before it had a place; the page was told then
  std::error_code ignored;
  // Removed on a cancel too, else the empty or partial file would keep the name taken.
  std::filesystem::remove(path, ignored);
  if (g_error_matches(error, WEBKIT_DOWNLOAD_ERROR, WEBKIT_DOWNLOAD_ERROR_CANCELLED_BY_USER)) return;
  tell_page(download, std::filesystem::path(path).filename().string(), error ? error->message : "download failed");
}

void on_download_started(WebKitWebContext*, WebKitDownload* download, gpointer) {
  g_signal_connect(download, "decide-destination", G_CALLBACK(on_decide_destination), nullptr);
  g_signal_connect(download, "failed", G_CALLBACK(on_failed), nullptr);
}

}  // namespace

void handle_downloads(WebKitWebContext* context) {
  g_signal_connect(context, "download-started", G_CALLBACK(on_download_started), nullptr);
}

}  // namespace velmar
