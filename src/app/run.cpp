#include "app/run.h"

#include <iostream>

namespace velmar {

int run(int, char**) {
  std::cerr << "velmar: the window host is not built yet\n";
  return 1;
}

}  // namespace velmar
