/*
 * Reads the policy by plain text search, so the tag must match in spelling, attribute order and
 * quotes; an unclosed value counts as none.
 */
#include "core/content_security_policy.h"

namespace velmar {

std::string content_security_policy_of(std::string_view html) {
  constexpr std::string_view start = "<meta http-equiv=\"Content-Security-Policy\" content=\"";
  const auto at = html.find(start);
  if (at == std::string_view::npos) return {};
  const auto content = at + start.size();
  const auto end = html.find('"', content);
  if (end == std::string_view::npos) return {};
  return std::string(html.substr(content, end - content));
}

}  // namespace velmar
