#pragma once
// One SQLite connection as every connection of the shell is set up: foreign keys on, 5 s busy time-out, WAL,
// ATTACH, DETACH, temporary schema and fts3_tokenizer refused, only the pragmas the program uses allowed, prepared
// statements kept by their text.
// Used by one thread at a time (the pool hands it out).
#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "bridge/invoke.h"
#include "plugins/sql/statement_cache.h"

namespace velmar::sql {

inline constexpr std::size_t whole_answer = std::numeric_limits<std::size_t>::max();
// The size at which a select's first part, and each later one, is full.
struct PartSizes {
  std::size_t first = whole_answer;
  std::size_t later = whole_answer;
};

enum class RowsForm { json, packed };

struct ExecuteResult {
  std::int64_t rows_affected = 0;
  std::int64_t last_insert_id = 0;
};

// A statement run with its rows kept: what it changed, and what it answered when it answers columns.
struct StatementOutcome {
  ExecuteResult result;
  std::optional<std::string> rows;         // {"columns": [...], "rows": [...]} as a select answers them
  std::optional<std::string> first_value;  // the first row's first value as text, when a row came
};

class Connection {
 public:
  // Opens, creating the file when missing. Throws SqlError.
  explicit Connection(const std::filesystem::path& file);
  ~Connection();
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // `values` is an array of strings, numbers, booleans and nulls for the "?" placeholders.
  // The rows as JSON text {"columns": [names], "rows": [[values of a row], ...]}: integers and reals as numbers,
  // text as strings, NULL as null, blobs as arrays of byte numbers (0..255). With a `sink`, once a part's text has
  // reached its size, it goes to the sink while the statement goes on: the first part is that object, each later
  // one a JSON array of further rows, and the answer is then the last part. A failure after a part went throws as
  // before: the parts that went are not the answer.
  // In the packed form (packed_rows.h) "rows" holds blocks of rows instead, one in each part; an answer that went in
  // no parts is a plain text instead (ASCII only, no JSON object): the column names as a JSON array with non-ASCII
  // characters escaped, then its block as PackedRows::append_text_block writes it, when it has rows.
  using PartSink = std::function<void(std::string part)>;
  JsonAnswer select(const std::string& query, const Json& values, PartSizes sizes = {}, const PartSink& sink = {},
                    RowsForm form = RowsForm::json);
  ExecuteResult execute(const std::string& query, const Json& values);

  // The prepared statement of `query`, for running it many times; empty for a text without a statement.
  StatementCache::Use prepare(const std::string& query);
  // Runs it once with `values`; it may run again afterwards with other values.
  ExecuteResult execute(const StatementCache::Use& statement, const Json& values);

  // Runs it once with `values` and keeps its rows; it may run again afterwards with other values.
  StatementOutcome run(const StatementCache::Use& statement, const Json& values);
  // Runs a statement without values, such as BEGIN or COMMIT. Throws SqlError.
  void run(const char* sql);
  bool in_transaction() const { return sqlite3_get_autocommit(db_) == 0; }

  // Back to the state a pooled connection is handed out in: no open transaction, foreign keys on, no stopped batch.
  void reset_session();

  // Whether the last batch on this connection stopped before its end (see read_and_run_batch).
  bool batch_stopped() const { return batch_stopped_; }
  void set_batch_stopped(bool stopped) { batch_stopped_ = stopped; }

  std::chrono::steady_clock::time_point opened_at() const { return opened_at_; }

 private:
  sqlite3* db_ = nullptr;
  std::unique_ptr<StatementCache> statements_;
  std::chrono::steady_clock::time_point opened_at_;
  bool batch_stopped_ = false;
};

}  // namespace velmar::sql
