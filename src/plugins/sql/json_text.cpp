/*
 * Writes strings and numbers as JSON text at the end of a caller's string, and repairs invalid
 * UTF-8 on the way. Both text functions walk the input once, copying runs of unchanged bytes in
 * one append and breaking a run only where a byte must be replaced or escaped. They share one
 * UTF-8 check, so they replace the same bytes.
 */
#include "plugins/sql/json_text.h"

#include <charconv>
#include <cmath>

namespace velmar::sql {
namespace {

constexpr std::string_view replacement = "\xEF\xBF\xBD";

// Length of the valid UTF-8 sequence starting at `at`, or 0 when it is not one.
std::size_t utf8_sequence(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // The bounds test comes first, so a sequence cut off by the end of the text counts as invalid.
  const auto continuation = [&](std::size_t i) { return i < text.size() && (byte(i) & 0xC0) == 0x80; };
  const unsigned char lead = byte(at);
  // Leads C0 and C1 could only begin overlong forms, so the range starts at C2.
  if (lead >= 0xC2 && lead <= 0xDF) return continuation(at + 1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    if (!continuation(at + 1) || !continuation(at + 2)) return 0;
    const unsigned char second = byte(at + 1);
    if (lead == 0xE0 && second < 0xA0) return 0;   // overlong
    if (lead == 0xED && second >= 0xA0) return 0;  // surrogate
    return 3;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    if (!continuation(at + 1) || !continuation(at + 2) || !continuation(at + 3)) return 0;
    const unsigned char second = byte(at + 1);
    if (lead == 0xF0 && second < 0x90) return 0;   // overlong
    if (lead == 0xF4 && second >= 0x90) return 0;  // beyond U+10FFFF
    return 4;
  }
  return 0;
}

}  // namespace

std::size_t append_utf8_lossy(std::string& out, std::string_view text) {
  std::size_t units = 0;
  std::size_t plain_from = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    if (static_cast<unsigned char>(text[at]) < 0x80) {
      ++at;
      ++units;
      continue;
    }
    if (const std::size_t length = utf8_sequence(text, at)) {
      at += length;
      // Four bytes encode a character above U+FFFF, which UTF-16 writes as two units.
      units += length == 4 ? 2 : 1;
      continue;
    }
    out.append(text.data() + plain_from, at - plain_from);
    out.append(replacement);
    ++units;
    // One bad byte is skipped at a time: "a", E2, 82 at the end of the text gives "a" and two
    // replacements, 3 units.
    plain_from = ++at;
  }
  out.append(text.data() + plain_from, at - plain_from);
  return units;
}

void append_json_string(std::string& out, std::string_view text) {
  static constexpr char hex[] = "0123456789abcdef";
  out.push_back('"');
  std::size_t plain_from = 0;
  std::size_t at = 0;
  const auto flush = [&] { out.append(text.data() + plain_from, at - plain_from); };
  while (at < text.size()) {
    const auto c = static_cast<unsigned char>(text[at]);
    if (c >= 0x20 && c != '"' && c != '\\' && c < 0x80) {
      ++at;
      continue;
    }
    if (c >= 0x80) {
      if (const std::size_t length = utf8_sequence(text, at)) {
        at += length;
        continue;
      }
      flush();
      out.append(replacement);
      plain_from = ++at;
      continue;
    }
    flush();
    switch (c) {
      case '"':
        out.append("\\\"");
        break;
      case '\\':
        out.append("\\\\");
        break;
      case '\n':
        out.append("\\n");
        break;
      case '\r':
        out.append("\\r");
        break;
      case '\t':
        out.append("\\t");
        break;
      default: {
        const char escaped[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 0xF]};
        out.append(escaped, sizeof escaped);
      }
    }
    plain_from = ++at;
  }
  flush();
  out.push_back('"');
}

void append_json_integer(std::string& out, std::int64_t number) {
  // The longest value, -9223372036854775808, takes 20 characters.
  char buffer[24];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
  out.append(buffer, end);
}

void append_json_double(std::string& out, double number) {
  if (!std::isfinite(number)) {
    out.append("null");
    return;
  }
  char buffer[32];
  // to_chars ignores the locale, so the decimal separator stays a point as JSON requires.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, number).ptr;
  out.append(buffer, end);
}

}  // namespace velmar::sql
