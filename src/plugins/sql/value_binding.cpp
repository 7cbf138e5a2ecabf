/*
 * Binds a JSON array to a statement's parameters by position, picking the SQLite type from each
 * value's JSON type. The first value that can't be bound throws, and those before it stay bound
 * until the statement is cleared.
 */
#include "plugins/sql/value_binding.h"

#include <cmath>
#include <limits>
#include <string>

#include "plugins/sql/sql_error.h"

namespace velmar::sql {
namespace {

void bind_value(sqlite3* db, sqlite3_stmt* statement, int index, const Json& value) {
  int rc = SQLITE_OK;
  if (value.is_null()) {
    rc = sqlite3_bind_null(statement, index);
  } else if (value.is_boolean()) {
    // SQLite has no boolean type, so true and false are stored as 1 and 0.
    rc = sqlite3_bind_int(statement, index, value.get<bool>() ? 1 : 0);
  } else if (value.is_number_integer() && !value.is_number_unsigned()) {
    rc = sqlite3_bind_int64(statement, index, value.get<std::int64_t>());
  } else if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    // SQLite integers are signed 64-bit: 2^63 - 1 still fits, while 2^63 and above go in as
    // doubles and may lose their last digits.
    rc = number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
             ? sqlite3_bind_int64(statement, index, static_cast<std::int64_t>(number))
             : sqlite3_bind_double(statement, index, static_cast<double>(number));
  } else if (value.is_number_float()) {
    const double number = value.get<double>();
    // The page's numbers are all doubles; whole ones are integers there ("2" and "2.0" are the same value).
    const bool whole = std::isfinite(number) && std::trunc(number) == number && number >= -9.2233720368547758e18 &&
                       number < 9.2233720368547758e18;
    // The range check keeps the cast defined: -2^63 fits and 2^63 doesn't, hence the strict upper
    // bound. So 2.0 is bound as the integer 2, while 2.5 and 1e19 stay doubles.
    rc = whole ? sqlite3_bind_int64(statement, index, static_cast<std::int64_t>(number))
               : sqlite3_bind_double(statement, index, number);
  } else if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    // SQLITE_TRANSIENT makes SQLite copy the text, so the JSON value needn't outlive this call.
    rc = sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  } else {
    throw SqlError("value " + std::to_string(index) + " cannot be bound: expected a string, number, boolean or null");
  }
  if (rc != SQLITE_OK) throw SqlError(sqlite3_errmsg(db));
}

}  // namespace

void bind_values(sqlite3* db, sqlite3_stmt* statement, const Json& values) {
  if (!values.is_array()) throw SqlError("values must be an array");
  const int expected = sqlite3_bind_parameter_count(statement);
  if (static_cast<int>(values.size()) > expected) {
    throw SqlError("statement takes " + std::to_string(expected) + " values but " + std::to_string(values.size()) +
                   " were given");
  }
  // Parameters count from 1, the array from 0. With fewer values than parameters the rest stay
  // unbound, which SQLite reads as NULL.
  for (std::size_t i = 0; i < values.size(); ++i) bind_value(db, statement, static_cast<int>(i) + 1, values[i]);
}

}  // namespace velmar::sql
