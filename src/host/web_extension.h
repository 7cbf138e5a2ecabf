#pragma once
// Where the shell's web-process extension is: beside the executable in the build, under lib/velmar when installed.
#include <filesystem>
#include <optional>

namespace velmar {

inline constexpr const char* web_extension_file = "libvelmar-web-extension.so";

// The folder holding the extension, of the first layout that has it.
std::optional<std::filesystem::path> web_extension_dir(const std::filesystem::path& executable);

}  // namespace velmar
