#pragma once
// The page's values bound to a statement's parameters, in order.
#include <sqlite3.h>

#include "bridge/invoke.h"

namespace velmar::sql {

// Whole numbers become integers, as the page's numbers are all doubles; throws SqlError on a value that cannot
// be bound or on more values than the statement takes.
void bind_values(sqlite3* db, sqlite3_stmt* statement, const Json& values);

}  // namespace velmar::sql
