#pragma once
// Absolute http and https addresses, split for an HTTP client.
#include <optional>
#include <string>
#include <string_view>

namespace velmar {

struct HttpUrl {
  std::string scheme;  // "http" or "https", lower case
  std::string host;    // without the brackets of an IPv6 literal
  int port;
  std::string target;  // path and query, starting with "/"
};

// nullopt unless the text is an absolute http or https URL with a host, no user info
// and no control characters.
std::optional<HttpUrl> parse_http_url(std::string_view text);

}  // namespace velmar
