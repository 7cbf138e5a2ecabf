/*
 * Appends the base64 form of some bytes to a string, growing it once to the final size and then
 * writing in place. The bytes must not be a view into that same string, as growing it may move its
 * storage.
 */
#include "text/base64.h"

#include <cstdint>

namespace velmar {

void append_base64(std::string& out, std::string_view bytes) {
  static constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  const auto byte = [&](std::size_t at) { return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])); };
  const std::size_t whole = bytes.size() / 3 * 3;
  const std::size_t start = out.size();
  out.resize(start + (bytes.size() + 2) / 3 * 4);
  char* write = out.data() + start;
  for (std::size_t at = 0; at < whole; at += 3) {
    const std::uint32_t group = byte(at) << 16 | byte(at + 1) << 8 | byte(at + 2);
    *write++ = alphabet[group >> 18];
    *write++ = alphabet[group >> 12 & 0x3F];
    *write++ = alphabet[group >> 6 & 0x3F];
    *write++ = alphabet[group & 0x3F];
  }
  if (whole == bytes.size()) return;
  const bool two = bytes.size() - whole == 2;
  // One or two bytes are left, and the missing ones count as zero bits. "Ma" gives "TWE=", and "M"
  // alone gives "TQ==".
  const std::uint32_t group = byte(whole) << 16 | (two ? byte(whole + 1) << 8 : 0);
  *write++ = alphabet[group >> 18];
  *write++ = alphabet[group >> 12 & 0x3F];
  *write++ = two ? alphabet[group >> 6 & 0x3F] : '=';
  *write = '=';
}

}  // namespace velmar
