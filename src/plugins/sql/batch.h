#pragma once
// Many statements with their values in one call: run in order on one connection (inside the caller's
// transaction when the call carries one), stopping at the first that fails, or, in the `each` mode, running
// every statement and answering the failures.
#include <cstddef>
#include <string>
#include <vector>

#include "bridge/invoke.h"
#include "plugins/sql/connection.h"

namespace velmar::sql {

struct Batch {
  struct Statement {
    std::size_t query;           // in `queries`
    Json values;                 // an array
    bool refuse_on_row = false;  // a check of a transaction batch: a row it answers refuses the batch
  };
  std::vector<std::string> queries;  // each text once
  std::vector<Statement> statements;
};

// Reads `batch` of a command: [[query, values?], ...], where a query is the SQL text or the position (from 0) of
// an earlier entry whose query it repeats, so a run of one statement carries its text once; a check carries
// `true` third ([query, values, true]). Throws ArgumentError naming the entry at fault.
Batch read_batch(const std::string& command, Json& batch);

enum class OnFailure {
  stop,   // answers [[rows affected, last insert id], ...]; a failing statement throws SqlError
          // "statement <n> of <count> in the batch failed: <SQLite's message>" (n counts from 1)
  go_on,  // every statement runs; answers the failures only: [[position from 0, SQLite's message], ...]
};

// Runs the statements in order, as JSON text answering `on_failure`'s form; what ran stays done.
std::string run_batch(Connection& connection, const Batch& batch, OnFailure on_failure = OnFailure::stop);

// Runs a batch as a part of a larger one. A part that `continues` the connection's previous part runs only when
// that one ran to its end (in the `go_on` mode a part runs to its end past failing statements); else it throws
// SqlError (continued_batch_stopped), so the parts of a large batch can be sent at once and none runs after a
// failing one.
std::string run_batch_part(Connection& connection, const Batch& batch, bool continues,
                           OnFailure on_failure = OnFailure::stop);

// Runs the statements as one transaction: BEGIN IMMEDIATE .. COMMIT, or a savepoint when the connection is in a
// transaction already. Answers [[rows affected, last insert id, rows?], ...], the rows ({"columns", "rows"}) when
// the statement answers columns. A failing statement, or a check that answers a row, undoes all of them and throws
// SqlError "statement <n> of <count> in the batch failed: <SQLite's message, or the check's first value>".
std::string run_transaction_batch(Connection& connection, const Batch& batch);

inline constexpr const char* continued_batch_stopped = "the batch stopped at a failing statement of an earlier part";

// [rows affected, last insert id] as JSON text.
std::string execute_result_json(const ExecuteResult& result);

}  // namespace velmar::sql
