/*
 * Turns the page's batch argument into a list of statements and runs it on one connection, writing
 * the answer straight into JSON text. read_batch comes first and settles which statements share a
 * query; the runners then rely on those indexes unchecked. Plain batches leave finished statements
 * in place, while transaction batches undo everything on a failure. Parts of a larger batch pass
 * their state on through the connection's batch_stopped flag.
 */
#include "plugins/sql/batch.h"

#include <optional>

#include "bridge/args.h"
#include "plugins/sql/json_text.h"
#include "plugins/sql/sql_error.h"

namespace velmar::sql {
namespace {

void append_execute_result(std::string& text, const ExecuteResult& result) {
  text.push_back('[');
  append_json_integer(text, result.rows_affected);
  text.push_back(',');
  append_json_integer(text, result.last_insert_id);
  text.push_back(']');
}

// Consecutive statements of one query use its prepared statement without looking it up again.
class PreparedQueries {
 public:
  PreparedQueries(Connection& connection, const Batch& batch) : connection_(connection), batch_(batch) {}

  // The reference holds only until a call for another query. If preparing throws, prepared_ stays
  // empty and the next call prepares again, even for the same query.
  const StatementCache::Use& of(const Batch::Statement& statement) {
    if (!prepared_ || query_ != statement.query) {
      // Let go of before the next prepare: emplace alone would evaluate its argument while the
      // earlier use is still held.
      prepared_.reset();
      prepared_.emplace(connection_.prepare(batch_.queries[statement.query]));
      query_ = statement.query;
    }
    return *prepared_;
  }

 private:
  Connection& connection_;
  const Batch& batch_;
  std::optional<StatementCache::Use> prepared_;
  std::size_t query_ = 0;
};

// Counts from 1 for the reader: index 1 of 3 statements gives "statement 2 of 3".
SqlError statement_failed(std::size_t index, const Batch& batch, const std::string& message) {
  return SqlError("statement " + std::to_string(index + 1) + " of " + std::to_string(batch.statements.size()) +
                  " in the batch failed: " + message);
}

}  // namespace

// Moves the texts and values out of `batch`, so the caller must not read them from it afterwards.
Batch read_batch(const std::string& command, Json& batch) {
  const auto refuse = [&](const std::string& problem) {
    throw ArgumentError("invalid args `batch` for command `" + command + "`: " + problem);
  };
  if (!batch.is_array()) refuse("expected an array of [query, values]");
  Batch read;
  read.statements.reserve(batch.size());
  for (std::size_t i = 0; i < batch.size(); ++i) {
    Json& entry = batch[i];
    const std::string position = "entry " + std::to_string(i + 1);
    if (!entry.is_array() || entry.empty() || entry.size() > 3 || (entry.size() == 3 && entry[2] != Json(true))) {
      refuse(position + " is not [query, values] or [query, values, true]");
    }
    std::size_t query = 0;
    if (entry[0].is_string()) {
      // Each entry with a text gets a new slot, even if an equal text came before; only a position
      // shares one.
      query = read.queries.size();
      read.queries.push_back(std::move(entry[0].get_ref<std::string&>()));
    } else if (const auto earlier = entry[0].is_number_integer() ? entry[0].get<std::int64_t>() : -1;
               earlier >= 0 && static_cast<std::size_t>(earlier) < i) {
      // Resolves chains at once: for [["INSERT ...",[1]], [0,[2]], [1,[3]]] the third entry takes
      // the second's index, which is already 0.
      query = read.statements[static_cast<std::size_t>(earlier)].query;
    } else {
      refuse(position + ": the query must be a text or the position of an earlier entry");
    }
    // Missing and null values both become an empty array, so the runners always bind from an
    // array.
    Json values = entry.size() >= 2 ? std::move(entry[1]) : Json::array();
    if (values.is_null()) values = Json::array();
    if (!values.is_array()) refuse(position + ": values must be an array");
    read.statements.push_back({query, std::move(values), entry.size() == 3});
  }
  return read;
}

std::string execute_result_json(const ExecuteResult& result) {
  std::string text;
  append_execute_result(text, result);
  return text;
}

std::string run_batch(Connection& connection, const Batch& batch, OnFailure on_failure) {
  const bool go_on = on_failure == OnFailure::go_on;
  std::string text = "[";
  if (!go_on) text.reserve(batch.statements.size() * 12 + 2);
  PreparedQueries prepared(connection, batch);
  bool first = true;
  for (std::size_t i = 0; i < batch.statements.size(); ++i) {
    const auto& statement = batch.statements[i];
    ExecuteResult result;
    try {
      result = connection.execute(prepared.of(statement), statement.values);
    } catch (const SqlError& error) {
      // Leaves the loop at the first failure; the statements before it are not undone here.
      if (!go_on) throw statement_failed(i, batch, error.what());
      text.append(first ? "[" : ",[");
      append_json_integer(text, static_cast<std::int64_t>(i));
      text.push_back(',');
      append_json_string(text, error.what());
      text.push_back(']');
      first = false;
      continue;
    }
    // Only failures are written in this mode: if just the second of three statements fails, the
    // answer is [[1,"message"]].
    if (go_on) continue;
    if (!first) text.push_back(',');
    append_execute_result(text, result);
    first = false;
  }
  text.push_back(']');
  return text;
}

// The rows of a statement go third in its entry, and only when it has columns.
std::string run_transaction_batch(Connection& connection, const Batch& batch) {
  const bool outermost = !connection.in_transaction();
  // IMMEDIATE takes the write lock at the start, so waiting for another writer happens before any
  // statement ran. BEGIN would fail inside an open transaction, hence the savepoint there.
  connection.run(outermost ? "BEGIN IMMEDIATE" : "SAVEPOINT velmar_batch");
  std::string text = "[";
  try {
    // Lives inside the try block, so its statement is let go before the rollback below.
    PreparedQueries prepared(connection, batch);
    for (std::size_t i = 0; i < batch.statements.size(); ++i) {
      const auto& statement = batch.statements[i];
      StatementOutcome outcome;
      try {
        outcome = connection.run(prepared.of(statement), statement.values);
      } catch (const SqlError& error) {
        throw statement_failed(i, batch, error.what());
      }
      // Stands outside the inner try, so the message gets its "statement n of m" prefix once; the
      // outer catch still undoes the batch.
      if (statement.refuse_on_row && outcome.first_value) throw statement_failed(i, batch, *outcome.first_value);
      if (i > 0) text.push_back(',');
      text.push_back('[');
      append_json_integer(text, outcome.result.rows_affected);
      text.push_back(',');
      append_json_integer(text, outcome.result.last_insert_id);
      if (outcome.rows) text.append(",").append(*outcome.rows);
      text.push_back(']');
    }
    connection.run(outermost ? "COMMIT" : "RELEASE velmar_batch");
  } catch (...) {
    // Has its own try so that a failing rollback cannot replace the error rethrown below.
    try {
      if (outermost) {
        // SQLite ends the transaction itself on some errors, and a ROLLBACK without one would
        // fail.
        if (connection.in_transaction()) connection.run("ROLLBACK");
      } else {
        // ROLLBACK TO undoes the changes but keeps the savepoint open; RELEASE removes it and
        // leaves the caller's transaction running.
        connection.run("ROLLBACK TO velmar_batch; RELEASE velmar_batch");
      }
    } catch (const SqlError&) {
      // SQLite may have rolled back by itself; nothing is left to undo then.
    }
    throw;
  }
  text.push_back(']');
  return text;
}

// A part that does not continue an earlier one ignores the flag and starts afresh.
std::string run_batch_part(Connection& connection, const Batch& batch, bool continues, OnFailure on_failure) {
  if (continues && connection.batch_stopped()) throw SqlError(continued_batch_stopped);
  // Stays set when a statement fails.
  connection.set_batch_stopped(true);
  std::string results = run_batch(connection, batch, on_failure);
  connection.set_batch_stopped(false);
  return results;
}

}  // namespace velmar::sql
