/*
 * Finds the folder for the program's data: XDG_DATA_HOME if it holds an absolute path, else
 * ".local/share" under the home directory, with the program's identifier appended. The path is
 * only worked out, not created.
 */
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "core/config.h"
#include "platform/platform.h"

namespace velmar::platform {
namespace {

std::optional<std::filesystem::path> absolute_env_path(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') return std::nullopt;
  std::filesystem::path path(value);
  // The base-directory rules ignore relative values.
  if (!path.is_absolute()) return std::nullopt;
  return path;
}

std::optional<std::filesystem::path> home_dir() {
  if (auto home = absolute_env_path("HOME")) return home;
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf() answers -1 when it knows no limit, hence the fallback of 16384 bytes. The strings in
  // `entry` point into this buffer, so the path is copied out before it goes.
  std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd entry{};
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
      found->pw_dir == nullptr || found->pw_dir[0] != '/') {
    return std::nullopt;
  }
  return std::filesystem::path(found->pw_dir);
}

}  // namespace

std::optional<std::filesystem::path> app_data_dir() {
  std::optional<std::filesystem::path> data_home = absolute_env_path("XDG_DATA_HOME");
  if (!data_home) {
    const auto home = home_dir();
    if (!home) return std::nullopt;
    data_home = *home / ".local" / "share";
  }
  return *data_home / std::string(config::identifier);
}

}  // namespace velmar::platform
