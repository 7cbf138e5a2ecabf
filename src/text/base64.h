#pragma once
// Base64 (the standard alphabet, padded), for binary that has to travel as ASCII text.
#include <string>
#include <string_view>

namespace velmar {

void append_base64(std::string& out, std::string_view bytes);

}  // namespace velmar
