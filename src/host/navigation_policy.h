#pragma once
// Where a navigation of one of our windows may go: our own pages stay in the window, web, mail and phone links
// go to the desktop's handler, everything else is dropped.
#include <string_view>

namespace velmar {

enum class NavigationVerdict { stay, open_externally, drop };

NavigationVerdict navigation_verdict(std::string_view uri);

}  // namespace velmar
