#pragma once
// UTF-8 checks used where outside bytes become command answers.
#include <string>
#include <string_view>

namespace velmar::utf8 {

// One step through the bytes: a code point, or an ill-formed unit of `length` bytes
// (the maximal subpart of a broken sequence, replaced as one character by lossy decoding).
struct Step {
  char32_t code_point;
  std::size_t length;
  bool valid;
};

// The first step of non-empty bytes.
Step next(std::string_view bytes);

bool is_valid(std::string_view bytes);

// Replaces every invalid sequence with U+FFFD.
std::string lossy(std::string_view bytes);

// Removes leading and trailing Unicode white space; the input must be valid UTF-8.
std::string_view trim_white_space(std::string_view text);

}  // namespace velmar::utf8
