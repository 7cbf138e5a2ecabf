#pragma once
// Many statements with their values in one call: run in order on one connection (inside the caller's
// transaction when the call carries one), stopping at the first that fails.
#include <string>
#include <vector>

#include "bridge/invoke.h"
#include "plugins/sql/connection.h"

namespace velmar::sql {

struct BatchStatement {
  std::string query;
  Json values;  // an array
};

// Reads `batch` of a command: [[query, values?], ...]. Throws ArgumentError naming the entry at fault.
std::vector<BatchStatement> read_batch(const std::string& command, Json& batch);

// [[rows affected, last insert id], ...] as JSON text. A failing statement throws SqlError
// "statement <n> of <count> in the batch failed: <SQLite's message>" (n counts from 1); those before it stay done.
std::string run_batch(Connection& connection, const std::vector<BatchStatement>& batch);

// [rows affected, last insert id] as JSON text.
std::string execute_result_json(const ExecuteResult& result);

}  // namespace velmar::sql
