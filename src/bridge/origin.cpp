/*
 * Reduces an address to its lowercased scheme, host and port, and compares an origin with the
 * configured ones. The comparison is of whole strings, so another port or letter case does not
 * match.
 */
#include "bridge/origin.h"

#include <algorithm>
#include <cctype>

#include "core/config.h"

namespace velmar {

std::string origin_of(std::string_view url) {
  const auto colon = url.find("://");
  if (colon == std::string_view::npos || colon == 0) return {};
  const std::string_view scheme = url.substr(0, colon);
  if (!std::all_of(scheme.begin(), scheme.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '-' || c == '.';
      })) {
    return {};
  }
  const auto authority_start = colon + 3;
  const auto authority_end = url.find_first_of("/?#", authority_start);
  std::string_view authority = url.substr(authority_start, authority_end - authority_start);
  if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority = authority.substr(at + 1);
  if (authority.empty()) return {};
  std::string origin(scheme);
  origin += "://";
  origin += authority;
  std::transform(origin.begin(), origin.end(), origin.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return origin;
}

bool is_trusted_origin(std::string_view origin) {
  if (origin == config::asset_origin) return true;
#ifndef NDEBUG
  if (origin == config::dev_server_origin) return true;
#endif
  return false;
}

}  // namespace velmar
