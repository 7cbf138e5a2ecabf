/*
 * Copies JSON text from backslash to backslash and swaps each unpaired surrogate escape for one of
 * the same length. The output is therefore as long as the input, and the one reservation suffices.
 */
#include "text/json_surrogates.h"

#include <optional>

namespace velmar {
namespace {

// The code unit of a "\uXXXX" escape at the start of the text.
std::optional<unsigned> unicode_escape(std::string_view text) {
  if (text.size() < 6 || text[0] != '\\' || text[1] != 'u') return std::nullopt;
  unsigned unit = 0;
  for (const char c : text.substr(2, 4)) {
    unit <<= 4;
    if (c >= '0' && c <= '9') {
      unit |= c - '0';
    } else if (c >= 'a' && c <= 'f') {
      unit |= c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      unit |= c - 'A' + 10;
    } else {
      return std::nullopt;
    }
  }
  return unit;
}

bool is_high_surrogate(unsigned unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool is_low_surrogate(unsigned unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::string replace_lone_surrogate_escapes(std::string_view json) {
  std::string text;
  text.reserve(json.size());
  std::size_t at = 0;
  // Outside strings JSON holds no backslash, so every backslash starts an escape.
  for (std::size_t backslash = json.find('\\'); backslash != std::string_view::npos; backslash = json.find('\\', at)) {
    text.append(json, at, backslash - at);
    const std::string_view rest = json.substr(backslash);
    const auto unit = unicode_escape(rest);
    std::size_t length = std::min<std::size_t>(2, rest.size());
    if (unit && is_high_surrogate(*unit)) {
      const auto next = unicode_escape(rest.substr(6));
      length = next && is_low_surrogate(*next) ? 12 : 6;
      text.append(length == 12 ? rest.substr(0, 12) : std::string_view("\\uFFFD"));
    } else if (unit && is_low_surrogate(*unit)) {
      length = 6;
      text.append("\\uFFFD");
    } else {
      text.append(rest.substr(0, length));
    }
    at = backslash + length;
  }
  text.append(json.substr(std::min(at, json.size())));
  return text;
}

}  // namespace velmar
