/*
 * Names the program's folder under GLib's user cache directory, without creating it.
 */
#include <glib.h>

#include "core/config.h"
#include "platform/platform.h"

namespace velmar::platform {

std::filesystem::path cache_dir() {
  return std::filesystem::path(g_get_user_cache_dir()) / std::string(config::identifier);
}

}  // namespace velmar::platform
