#pragma once
// Names for saved downloads: a cleaned base name, and a free path in the folder that nothing overwrites.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmar {

// The suggested name without folders, "..", control characters or leading dots; "download" when nothing is left.
std::string clean_download_name(std::string_view suggested);

// "name.ext", else "name (1).ext", "name (2).ext", ...: creates the file empty, so a later download cannot take it.
std::optional<std::filesystem::path> reserve_download_path(const std::filesystem::path& folder,
                                                           const std::string& name);

}  // namespace velmar
