#pragma once
// Appends JSON text for SQLite's values straight to an answer, without a JSON tree per value.
#include <cstdint>
#include <string>
#include <string_view>

namespace velmar::sql {

// The text with every byte that starts no valid UTF-8 sequence replaced by U+FFFD, as the bridge's answers have
// it; answers the text's length in UTF-16 units.
std::size_t append_utf8_lossy(std::string& out, std::string_view text);
// A JSON string; invalid UTF-8 becomes U+FFFD, as append_utf8_lossy replaces it.
void append_json_string(std::string& out, std::string_view text);
void append_json_integer(std::string& out, std::int64_t number);
// Shortest text that reads back as the same double; infinities (JSON has none) become null.
void append_json_double(std::string& out, double number);

}  // namespace velmar::sql
