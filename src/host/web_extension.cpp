/*
 * Looks for the extension file in two folders near the executable, in order; a folder that cannot
 * be read counts as lacking it.
 */
#include "host/web_extension.h"

namespace velmar {

std::optional<std::filesystem::path> web_extension_dir(const std::filesystem::path& executable) {
  const auto bin = executable.parent_path();
  for (const auto& dir : {bin / "web-extensions", bin.parent_path() / "lib" / "velmar" / "web-extensions"}) {
    std::error_code error;
    if (std::filesystem::is_regular_file(dir / web_extension_file, error)) return dir;
  }
  return std::nullopt;
}

}  // namespace velmar
