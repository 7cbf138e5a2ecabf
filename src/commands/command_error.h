#pragma once
// A command that fails rejects the page's call with this text.
#include <stdexcept>

namespace velmar {

class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace velmar
