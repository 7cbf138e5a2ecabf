#pragma once
// The page's Content-Security-Policy as the build wrote it into the page's head (a meta tag), which the shell
// also sends as a header with every page it serves.
#include <string>
#include <string_view>

namespace velmar {

// The content of <meta http-equiv="Content-Security-Policy" content="...">; empty when the page has none.
std::string content_security_policy_of(std::string_view html);

}  // namespace velmar
