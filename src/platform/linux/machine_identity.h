#pragma once
// The machine identity read from the first of the given files that holds a well-formed machine id.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmar::platform {

std::optional<std::string> machine_identity_from(const std::vector<std::filesystem::path>& candidates);

}  // namespace velmar::platform
