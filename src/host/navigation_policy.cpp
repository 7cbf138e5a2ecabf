/*
 * Tests the origin first and the scheme after it; an address that matches nothing is dropped.
 */
#include "host/navigation_policy.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "bridge/origin.h"

namespace velmar {
namespace {

// Only `text` is lowered, so `prefix` must be given in lower case: "MAILTO:a" matches "mailto:".
bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char p, char t) {
           return p == std::tolower(static_cast<unsigned char>(t));
         });
}

}  // namespace

NavigationVerdict navigation_verdict(std::string_view uri) {
  if (is_trusted_origin(origin_of(uri))) return NavigationVerdict::stay;
  if (uri == "about:blank" || uri == "about:srcdoc") return NavigationVerdict::stay;
  // Downloads of generated files (exports, backups) navigate to blob: and data: addresses.
  if (starts_with_ignoring_case(uri, "blob:")) {
    // Past the 5 characters of "blob:" stands the origin that made the blob; one from another
    // origin is dropped, not passed on to the desktop.
    return is_trusted_origin(origin_of(uri.substr(5))) ? NavigationVerdict::stay : NavigationVerdict::drop;
  }
  if (starts_with_ignoring_case(uri, "data:")) return NavigationVerdict::stay;
  constexpr std::array<std::string_view, 4> external = {"http://", "https://", "mailto:", "tel:"};
  for (const auto scheme : external) {
    if (starts_with_ignoring_case(uri, scheme)) return NavigationVerdict::open_externally;
  }
  return NavigationVerdict::drop;
}

}  // namespace velmar
