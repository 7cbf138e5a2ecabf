/*
 * Tries a list of files in order and returns the first machine id of the expected form; an
 * unreadable or malformed file only moves the search on.
 */
#include "platform/linux/machine_identity.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>

#include "platform/platform.h"

namespace velmar::platform {
namespace {

// machine-id(5): 32 hexadecimal digits, usually followed by a line end.
std::optional<std::string> read_machine_id(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  std::string text(std::istreambuf_iterator<char>(file), {});
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
  // Checked after trimming, so 32 digits and a line end (33 bytes) pass, while a dashed UUID of 36
  // characters does not. Upper-case digits pass too and are returned as they stand.
  const bool well_formed =
      text.size() == 32 && std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
  if (!well_formed) return std::nullopt;
  return text;
}

}  // namespace

std::optional<std::string> machine_identity_from(const std::vector<std::filesystem::path>& candidates) {
  for (const auto& path : candidates) {
    if (auto id = read_machine_id(path)) return id;
  }
  return std::nullopt;
}

std::optional<std::string> machine_identity() {
  return machine_identity_from({"/etc/machine-id", "/var/lib/dbus/machine-id"});
}

}  // namespace velmar::platform
