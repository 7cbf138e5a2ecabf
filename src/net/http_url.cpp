/*
 * Splits an address into scheme, host, port and request target, or answers nullopt at the first
 * part that does not fit. The scheme sets the default port, the text up to the first "/", "?" or
 * "#" gives host and port, and what follows becomes the target. Nothing is percent-decoded, and
 * the host keeps its letter case.
 */
#include "net/http_url.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace velmar {
namespace {

// Line breaks count as control characters; one inside the target would otherwise end the request
// line early.
bool is_control(unsigned char c) { return c < 0x20 || c == 0x7F; }

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

// "@" is missing from the set, which is how "user@host" is refused. In "user:pw@host" the first
// colon splits, and "pw@host" then fails as a port.
bool is_host_char(unsigned char c) {
  return std::isalnum(c) != 0 ||
         std::string_view("-._~%!$&'()*+,;=").find(static_cast<char>(c)) != std::string_view::npos;
}

bool is_ipv6_char(unsigned char c) { return std::isxdigit(c) != 0 || c == ':' || c == '.'; }

// Nothing after the colon means the default port. "0", "65536" and "80a" are refused, the last
// because parsing stops before the "a".
std::optional<int> parse_port(std::string_view digits, int default_port) {
  if (digits.empty()) return default_port;
  int port = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
  if (error != std::errc() || end != digits.data() + digits.size() || port < 1 || port > 65535) return std::nullopt;
  return port;
}

}  // namespace

std::optional<HttpUrl> parse_http_url(std::string_view text) {
  if (std::any_of(text.begin(), text.end(), [](char c) { return is_control(static_cast<unsigned char>(c)); })) {
    return std::nullopt;
  }
  HttpUrl url;
  if (starts_with_ignoring_case(text, "http://")) {
    url.scheme = "http", url.port = 80;
  } else if (starts_with_ignoring_case(text, "https://")) {
    url.scheme = "https", url.port = 443;
  } else {
    return std::nullopt;
  }
  text.remove_prefix(url.scheme.size() + 3);

  const std::size_t authority_end = std::min(text.find_first_of("/?#"), text.size());
  const std::string_view authority = text.substr(0, authority_end);
  std::string_view rest = text.substr(authority_end);

  std::string_view host;
  std::string_view port_digits;
  if (authority.starts_with('[')) {
    const std::size_t close = authority.find(']');
    if (close == std::string_view::npos) return std::nullopt;
    host = authority.substr(1, close - 1);
    const std::string_view after = authority.substr(close + 1);
    if (!after.empty() && !after.starts_with(':')) return std::nullopt;
    if (!after.empty()) port_digits = after.substr(1);
    if (host.empty() || !std::all_of(host.begin(), host.end(), [](char c) { return is_ipv6_char(c); })) {
      return std::nullopt;
    }
  } else {
    const std::size_t colon = authority.find(':');
    host = authority.substr(0, colon);
    if (colon != std::string_view::npos) port_digits = authority.substr(colon + 1);
    if (host.empty() || !std::all_of(host.begin(), host.end(), [](char c) { return is_host_char(c); })) {
      return std::nullopt;
    }
  }
  const auto port = parse_port(port_digits, url.port);
  if (!port) return std::nullopt;
  url.port = *port;
  url.host = std::string(host);

  rest = rest.substr(0, rest.find('#'));  // a fragment is never sent
  url.target = rest.starts_with('/') ? std::string(rest) : "/" + std::string(rest);
  return url;
}

}  // namespace velmar
