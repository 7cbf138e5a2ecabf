/*
 * Rewrites UTF-8 JSON so that its non-ASCII characters become escapes. Both public functions count
 * first and return the text untouched when it is all ASCII; otherwise the counts size the buffer
 * and a second pass writes the escapes.
 */
#include "text/json_ascii.h"

#include <cstdint>
#include <string_view>

#include "text/utf8.h"

namespace velmar {
namespace {

void append_escape(std::string& out, char32_t unit) {
  static constexpr char hex[] = "0123456789abcdef";
  // Shifts bind tighter than `&` here, so each index is one hex digit of the unit. The array has
  // no closing zero, so its size is exactly the six characters.
  const char escape[] = {'\\', 'u', hex[unit >> 12 & 0xF], hex[unit >> 8 & 0xF], hex[unit >> 4 & 0xF], hex[unit & 0xF]};
  out.append(escape, sizeof escape);
}

std::string escaped(std::string_view json, std::size_t size) {
  std::string out;
  out.reserve(size);
  std::size_t plain_from = 0;
  std::size_t at = 0;
  while (at < json.size()) {
    if (static_cast<std::uint8_t>(json[at]) < 0x80) {
      ++at;
      continue;
    }
    out.append(json.substr(plain_from, at - plain_from));
    const utf8::Step step = utf8::next(json.substr(at));
    const char32_t point = step.valid ? step.code_point : 0xFFFD;
    if (point < 0x10000) {
      append_escape(out, point);
    } else {
      append_escape(out, 0xD800 | (point - 0x10000) >> 10);
      append_escape(out, 0xDC00 | (point & 0x3FF));
    }
    plain_from = at += step.length;
  }
  out.append(json.substr(plain_from));
  return out;
}

struct Counts {
  std::size_t ascii = 0;
  std::size_t units = 0;  // of the non-ASCII characters in UTF-16: one per lead byte, two for a four-byte sequence
};

Counts counts_of(const std::string& json) {
  Counts counts;
  for (const char c : json) {
    const auto byte = static_cast<std::uint8_t>(c);
    counts.ascii += byte < 0x80;
    counts.units += (byte >= 0xC0) + (byte >= 0xF0);
  }
  return counts;
}

}  // namespace

// Escaping wins only with more than four ASCII bytes per unit: 10 and 2 give 22 against 24, while
// 8 and 2 tie at 20 and stay.
std::string ascii_json_if_smaller(std::string json) {
  const auto [ascii, units] = counts_of(json);
  if (units == 0 && ascii == json.size()) return json;
  // Escaped: the ASCII bytes and six per unit; as UTF-16: two bytes per character.
  const std::size_t escaped_size = ascii + 6 * units;
  if (escaped_size >= 2 * (ascii + units)) return json;
  return escaped(json, escaped_size);
}

std::string ascii_json(std::string json) {
  const auto [ascii, units] = counts_of(json);
  if (units == 0 && ascii == json.size()) return json;
  return escaped(json, ascii + 6 * units);
}

}  // namespace velmar
