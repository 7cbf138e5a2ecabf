/*
 * Finds the running binary through /proc and starts programs through GLib.
 */
#include <glib.h>

#include "platform/platform.h"

namespace velmar::platform {

std::filesystem::path executable_path() {
  std::error_code error;
  auto path = std::filesystem::read_symlink("/proc/self/exe", error);
  // An empty path tells the caller that the link could not be read.
  return error ? std::filesystem::path() : path;
}

bool start_detached(const std::filesystem::path& executable, const std::vector<std::string>& arguments) {
  // The array borrows the strings' memory, so it is valid only while both parameters are
  // unchanged; GLib finds its end by the null pointer. The executable must be a path, as PATH is
  // not searched.
  std::vector<gchar*> argv{const_cast<gchar*>(executable.c_str())};
  for (const auto& argument : arguments) argv.push_back(const_cast<gchar*>(argument.c_str()));
  argv.push_back(nullptr);
  return g_spawn_async(nullptr, argv.data(), nullptr, G_SPAWN_DEFAULT, nullptr, nullptr, nullptr, nullptr);
}

}  // namespace velmar::platform
