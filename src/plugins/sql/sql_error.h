#pragma once
// A failed statement or database operation; the text is SQLite's own message where SQLite gave one.
#include <stdexcept>

namespace velmar::sql {

class SqlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace velmar::sql
