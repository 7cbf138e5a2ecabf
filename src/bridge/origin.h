#pragma once
// Origins of calling pages: only our own (and the development server's in development builds) may invoke.
#include <string>
#include <string_view>

namespace velmar {

// "scheme://host[:port]" of an absolute URL; empty when it has none.
std::string origin_of(std::string_view url);

bool is_trusted_origin(std::string_view origin);

}  // namespace velmar
