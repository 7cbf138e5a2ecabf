/*
 * Makes a suggested name usable as a single file name, then claims it on disk. clean_download_name
 * has to come first: reserve_download_path joins the name to the folder as it is, without looking
 * for separators.
 */
#include "host/download_names.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace velmar {
namespace {

constexpr size_t max_name_bytes = 200;
constexpr int max_suffix = 9999;

// Searches again from the same place after each replacement, so "a...b" ends as "a.b"; `to` must
// not contain `from`, or the loop would not end.
void replace_all(std::string& text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at)) text.replace(at, from.size(), to);
}

// The extension keeps its dot: "a.tar.gz" gives "a.tar" and ".gz", while ".profile" has no
// extension.
std::pair<std::string, std::string> split_extension(const std::string& name) {
  const auto dot = name.rfind('.');
  if (dot == std::string::npos || dot == 0) return {name, ""};
  return {name.substr(0, dot), name.substr(dot)};
}

// Cuts at a UTF-8 character boundary.
std::string truncate_utf8(const std::string& text, size_t bytes) {
  if (text.size() <= bytes) return text;
  // text[end] is the first byte cut off; while it is a continuation byte (10xxxxxx), the cut would
  // split a character.
  size_t end = bytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

}  // namespace

std::string clean_download_name(std::string_view suggested) {
  const auto last_separator = suggested.find_last_of("/\\");
  std::string name;
  for (char c : suggested.substr(last_separator == std::string_view::npos ? 0 : last_separator + 1)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) name += c;
  }
  replace_all(name, "..", ".");
  const auto first = name.find_first_not_of(" .");
  const auto last = name.find_last_not_of(" .");
  name = first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
  if (name.empty()) return "download";
  if (name.size() > max_name_bytes) {
    auto [stem, extension] = split_extension(name);
    // An extension over 100 bytes is dropped to leave the stem room; with ".pdf" the stem gets 196
    // of the 200.
    if (extension.size() > max_name_bytes / 2) extension.clear();
    name = truncate_utf8(stem, max_name_bytes - extension.size()) + extension;
  }
  return name;
}

std::optional<std::filesystem::path> reserve_download_path(const std::filesystem::path& folder,
                                                           const std::string& name) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const auto [stem, extension] = split_extension(name);
  for (int suffix = 0; suffix <= max_suffix; ++suffix) {
    const std::string candidate = suffix == 0 ? name : stem + " (" + std::to_string(suffix) + ")" + extension;
    const auto path = folder / candidate;
    // O_EXCL makes the test and the creation one step, so two downloads cannot both get the name.
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
      close(fd);
      return path;
    }
    // Other errors, such as a folder that could not be created above, would meet the next suffix
    // too.
    if (errno != EEXIST) return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace velmar
