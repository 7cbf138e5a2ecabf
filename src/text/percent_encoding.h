#pragma once
// Percent encoding of URL components (RFC 3986).
#include <string>
#include <string_view>

namespace velmar {

// Every byte but the unreserved characters becomes "%XX" (upper-case hex).
std::string percent_encode(std::string_view text);

// "%XX" (either case) becomes that byte; any other "%" and "+" stay as they are.
std::string percent_decode(std::string_view text);

}  // namespace velmar
