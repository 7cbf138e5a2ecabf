/*
 * Decodes UTF-8 one step at a time; checking, lossy decoding and trimming all loop over `next` and
 * drop the bytes it reports. Each step is at least one byte long, so these loops end.
 */
#include "text/utf8.h"

#include <cstdint>

namespace velmar::utf8 {

Step next(std::string_view bytes) {
  const auto at = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
  const std::uint8_t lead = at(0);
  if (lead < 0x80) return {lead, 1, true};

  std::size_t length = 0;
  char32_t value = 0;
  std::uint8_t low = 0x80;
  std::uint8_t high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // above U+10FFFF
  } else {
    // Stray continuation bytes, 0xC0, 0xC1 and leads above 0xF4 start no valid sequence.
    return {0, 1, false};
  }
  for (std::size_t i = 1; i < length; ++i) {
    // The byte that breaks a sequence is not counted, so it starts the next step: E2 82 41 gives a
    // bad unit of two bytes, then "A".
    if (i >= bytes.size() || at(i) < low || at(i) > high) return {0, i, false};
    // The narrowed limits hold for the second byte only.
    low = 0x80, high = 0xBF;
    value = (value << 6) | (at(i) & 0x3F);
  }
  return {value, length, true};
}

namespace {

bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

}  // namespace

bool is_valid(std::string_view bytes) {
  while (!bytes.empty()) {
    const Step step = next(bytes);
    if (!step.valid) return false;
    bytes.remove_prefix(step.length);
  }
  return true;
}

std::string lossy(std::string_view bytes) {
  std::string text;
  // Only a first guess: a single bad byte grows to the three of U+FFFD.
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    const Step step = next(bytes);
    text.append(step.valid ? bytes.substr(0, step.length) : std::string_view("\xEF\xBF\xBD"));
    bytes.remove_prefix(step.length);
  }
  return text;
}

// The result is a view into the caller's bytes, which must outlive it.
std::string_view trim_white_space(std::string_view text) {
  while (!text.empty()) {
    const Step step = next(text);
    if (!step.valid || !is_white_space(step.code_point)) break;
    text.remove_prefix(step.length);
  }
  while (!text.empty()) {
    // Walks back over continuation bytes to the last character's lead: for "a" and E3 80 80, from
    // index 3 to 1, where U+3000 is decoded and cut.
    std::size_t start = text.size() - 1;
    while (start > 0 && (static_cast<std::uint8_t>(text[start]) & 0xC0) == 0x80) --start;
    const Step step = next(text.substr(start));
    if (!step.valid || !is_white_space(step.code_point)) break;
    text.remove_suffix(text.size() - start);
  }
  return text;
}

}  // namespace velmar::utf8
