#pragma once
// The start arguments: the program takes no options of its own but "--automation" (for WebDriver tests);
// a deep link arrives as an argument.
#include <string>
#include <vector>

namespace velmar {

struct StartArguments {
  bool automation = false;
  std::vector<std::string> links;  // the arguments of the program's URL scheme
  std::vector<std::string> flags;  // kept for a restart
};

StartArguments parse_start_arguments(int argc, char** argv);

}  // namespace velmar
