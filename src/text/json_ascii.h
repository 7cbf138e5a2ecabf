#pragma once
// JSON text for WebKit's script messages. WebKit keeps a string whose characters are all ASCII as 8-bit and
// widens any other to UTF-16 (two bytes a character) for every copy on its way to the page. JSON may write any
// character as a \uXXXX escape (six bytes), so text with few non-ASCII characters moves cheaper escaped.
#include <string>

namespace velmar {

// The JSON text with every non-ASCII character escaped (a pair of escapes beyond U+FFFF, U+FFFD for invalid
// UTF-8) when that is smaller than the text's UTF-16 form; else the text as it is.
std::string ascii_json_if_smaller(std::string json);
// The JSON text with every non-ASCII character escaped so.
std::string ascii_json(std::string json);

}  // namespace velmar
