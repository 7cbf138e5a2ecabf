/*
 * Sorts the arguments after the program name into the automation switch, which is kept in flags as
 * well, and the rest, from which scheme_links takes the deep links.
 */
#include "app/start_arguments.h"

#include <string_view>

#include "plugins/deep_link/deep_link_plugin.h"

namespace velmar {

StartArguments parse_start_arguments(int argc, char** argv) {
  StartArguments start;
  std::vector<std::string> others;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--automation") {
      start.automation = true;
      start.flags.emplace_back(argument);
    } else {
      others.emplace_back(argument);
    }
  }
  start.links = scheme_links(others);
  return start;
}

}  // namespace velmar
