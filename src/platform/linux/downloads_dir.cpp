/*
 * Takes the downloads folder from the user's XDG settings through GLib, else "Downloads" under the
 * home folder.
 */
#include <glib.h>

#include "platform/platform.h"

namespace velmar::platform {

std::filesystem::path downloads_dir() {
  if (const char* folder = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD)) return folder;
  return std::filesystem::path(g_get_home_dir()) / "Downloads";
}

}  // namespace velmar::platform
