#pragma once
// Many statements with their values in one call: run in order on one connection (inside the caller's
// transaction when the call carries one), stopping at the first that fails.
#include <cstddef>
#include <string>
#include <vector>

#include "bridge/invoke.h"
#include "plugins/sql/connection.h"

namespace velmar::sql {

struct Batch {
  struct Statement {
    std::size_t query;  // in `queries`
    Json values;        // an array
  };
  std::vector<std::string> queries;  // each text once
  std::vector<Statement> statements;
};

// Reads `batch` of a command: [[query, values?], ...], where a query is the SQL text or the position (from 0) of
// an earlier entry whose query it repeats, so a run of one statement carries its text once. Throws ArgumentError
// naming the entry at fault.
Batch read_batch(const std::string& command, Json& batch);

// [[rows affected, last insert id], ...] as JSON text. A failing statement throws SqlError
// "statement <n> of <count> in the batch failed: <SQLite's message>" (n counts from 1); those before it stay done.
std::string run_batch(Connection& connection, const Batch& batch);

// Runs a batch as a part of a larger one. A part that `continues` the connection's previous part runs only when
// that one ran to its end; else it throws SqlError (continued_batch_stopped), so the parts of a large batch can
// be sent at once and none runs after a failing one.
std::string run_batch_part(Connection& connection, const Batch& batch, bool continues);

inline constexpr const char* continued_batch_stopped = "the batch stopped at a failing statement of an earlier part";

// [rows affected, last insert id] as JSON text.
std::string execute_result_json(const ExecuteResult& result);

}  // namespace velmar::sql
