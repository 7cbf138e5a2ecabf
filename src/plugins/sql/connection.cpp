#include "plugins/sql/connection.h"

#include <utility>

#include "plugins/sql/authorizer.h"
#include "plugins/sql/json_text.h"
#include "plugins/sql/packed_rows.h"
#include "plugins/sql/sql_error.h"
#include "plugins/sql/value_binding.h"
#include "text/json_ascii.h"

namespace velmar::sql {
namespace {

// How long SQLite keeps retrying a locked database before a call fails as busy.
constexpr int busy_timeout_ms = 5000;

// Call it right after the failure: a later call on the connection can replace the message.
[[noreturn]] void fail(sqlite3* db) { throw SqlError(sqlite3_errmsg(db)); }

// fts3_tokenizer answers a tokenizer's native address and registers one given as a blob. Replaced on every
// connection, so that no statement, view or trigger reaches it; FTS tables still find their tokenizers by name.
void refuse_tokenizer_function(sqlite3_context* context, int, sqlite3_value**) {
  sqlite3_result_error(context, "not authorized to use function: fts3_tokenizer", -1);
}

// SQLite keeps functions by name and argument count, so the one-argument and two-argument forms
// each need replacing.
void replace_tokenizer_function(sqlite3* db) {
  for (const int arguments : {1, 2}) {
    sqlite3_create_function_v2(db, "fts3_tokenizer", arguments, SQLITE_UTF8, nullptr, refuse_tokenizer_function,
                               nullptr, nullptr, nullptr);
  }
}

void append_column(std::string& out, sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
      append_json_integer(out, sqlite3_column_int64(statement, column));
      return;
    case SQLITE_FLOAT:
      append_json_double(out, sqlite3_column_double(statement, column));
      return;
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      // The length comes from SQLite and not from a terminator, so a text with a zero byte inside
      // is kept whole.
      append_json_string(out, {text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))});
      return;
    }
    case SQLITE_BLOB: {
      const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(statement, column));
      const int size = sqlite3_column_bytes(statement, column);
      // Bytes 01 FF become [1,255]. An empty blob becomes [], and its pointer, which may be null,
      // is not read.
      out.push_back('[');
      for (int i = 0; i < size; ++i) {
        if (i > 0) out.push_back(',');
        append_json_integer(out, bytes[i]);
      }
      out.push_back(']');
      return;
    }
    default:
      out.append("null");
  }
}

// Steps a statement to its end; throws SQLite's message when it fails.
void step_to_end(sqlite3* db, sqlite3_stmt* statement) {
  // Rows are stepped over and dropped, so a SELECT run through execute answers only the two
  // counters.
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
  }
  if (rc != SQLITE_DONE) fail(db);
}

}  // namespace

Connection::Connection(const std::filesystem::path& file) : opened_at_(std::chrono::steady_clock::now()) {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    // SQLite leaves a handle behind even when opening fails, except when it cannot allocate one.
    // The handle carries the message and must still be closed.
    const std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close_v2(db_);
    db_ = nullptr;
    throw SqlError(message);
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, busy_timeout_ms);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_FKEY, 1, nullptr);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_FTS3_TOKENIZER, 0, nullptr);
  replace_tokenizer_function(db_);
  // Readers and the writer of the pool's connections do not block each other.
  if (sqlite3_exec(db_, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr) != SQLITE_OK) {
    // Copied before closing, which ends the message's storage. The destructor does not run when a
    // constructor throws, so the handle is closed here.
    const std::string message = sqlite3_errmsg(db_);
    sqlite3_close_v2(db_);
    throw SqlError(message);
  }
  sqlite3_set_authorizer(db_, authorize_statement, nullptr);
  statements_ = std::make_unique<StatementCache>(db_);
}

Connection::~Connection() {
  // The statements go before the connection: sqlite3_close_v2 keeps a connection alive as long as
  // it has unfinalized statements.
  statements_.reset();
  sqlite3_close_v2(db_);
}

JsonAnswer Connection::select(const std::string& query, const Json& values, PartSizes sizes, const PartSink& sink,
                              RowsForm form) {
  std::string out;
  const auto statement = statements_->prepare(query);
  // A text of blanks or comments only holds no statement and answers an empty result, not an
  // error.
  if (!statement) return std::string(R"({"columns":[],"rows":[]})");
  bind_values(db_, statement.get(), values);
  // Named after the first step: a kept statement is prepared anew there when the schema changed since.
  int rc = sqlite3_step(statement.get());
  const int columns = sqlite3_column_count(statement.get());
  std::string names = "[";
  for (int column = 0; column < columns; ++column) {
    if (column > 0) names.push_back(',');
    append_json_string(names, sqlite3_column_name(statement.get(), column));
  }
  names.push_back(']');
  out.append(R"({"columns":)").append(names).append(R"(,"rows":[)");
  const bool packing = form == RowsForm::packed;
  PackedRows packed;
  const auto close_rows = [&] {
    if (packing && !packed.empty()) packed.append_block(out);
  };
  bool in_head = true;
  for (bool first = true; rc == SQLITE_ROW; rc = sqlite3_step(statement.get()), first = false) {
    // Tested with the next row already in hand, so a part that goes out always has a successor
    // with a row. The size is a threshold, not a cap. With first = 30 and one column "a", the head
    // takes 25 characters, row [1] makes 28 and ,[2] makes 32; the third row then sends the head
    // part and opens the next as [[3].
    if (sink && !first && out.size() + (packing ? packed.size() : 0) >= (in_head ? sizes.first : sizes.later)) {
      close_rows();
      out.append(in_head ? "]}" : "]");
      sink(std::exchange(out, std::string{}));
      out.reserve(sizes.later + sizes.later / 4);
      out.push_back('[');
      in_head = false;
      // The waiting row becomes the first of the new part and so gets no comma before it.
      first = true;
    }
    if (packing) {
      packed.add_row(statement.get(), columns);
      continue;
    }
    out.append(first ? "[" : ",[");
    for (int column = 0; column < columns; ++column) {
      if (column > 0) out.push_back(',');
      append_column(out, statement.get(), column);
    }
    out.push_back(']');
  }
  // Also reached after parts have gone to the sink, so a receiver must wait for the answer before
  // it takes them as complete.
  if (rc != SQLITE_DONE) fail(db_);
  // No part went out, so the head built in `out` is dropped and the names open the text
  // themselves; without rows they are all of it.
  if (packing && in_head) {
    std::string text = ascii_json(std::move(names));
    if (!packed.empty()) packed.append_text_block(text);
    return JsonAnswer::plain_text(std::move(text));
  }
  close_rows();
  out.append(in_head ? "]}" : "]");
  return out;
}

ExecuteResult Connection::execute(const std::string& query, const Json& values) {
  return execute(prepare(query), values);
}

StatementCache::Use Connection::prepare(const std::string& query) { return statements_->prepare(query); }

ExecuteResult Connection::execute(const StatementCache::Use& statement, const Json& values) {
  if (!statement) return {};
  // A statement run before starts from no values, as a fresh one does.
  sqlite3_reset(statement.get());
  sqlite3_clear_bindings(statement.get());
  bind_values(db_, statement.get(), values);
  // The running total shows whether this statement changed rows: a SELECT after a DELETE of 3 rows
  // would otherwise report 3 again.
  const std::int64_t total_before = sqlite3_total_changes64(db_);
  step_to_end(db_, statement.get());
  // sqlite3_changes still holds the count of an earlier statement when this one changed nothing.
  const bool changed = sqlite3_total_changes64(db_) != total_before;
  // The insert id belongs to the connection, so a statement that inserts nothing answers the id of
  // an earlier insert, or 0 when there was none.
  return {changed ? sqlite3_changes64(db_) : 0, sqlite3_last_insert_rowid(db_)};
}

// Serves statements that both change and answer, such as INSERT ... RETURNING, by collecting rows
// and counters in one run.
StatementOutcome Connection::run(const StatementCache::Use& statement, const Json& values) {
  if (!statement) return {};
  sqlite3_stmt* const prepared = statement.get();
  sqlite3_reset(prepared);
  sqlite3_clear_bindings(prepared);
  bind_values(db_, prepared, values);
  const std::int64_t total_before = sqlite3_total_changes64(db_);
  StatementOutcome outcome;
  int rc = sqlite3_step(prepared);
  const int columns = sqlite3_column_count(prepared);
  // Columns decide, not rows: a SELECT that finds nothing still answers its names with an empty
  // "rows", while first_value stays unset.
  if (columns > 0) {
    std::string out = R"({"columns":[)";
    for (int column = 0; column < columns; ++column) {
      if (column > 0) out.push_back(',');
      append_json_string(out, sqlite3_column_name(prepared, column));
    }
    out.append(R"(],"rows":[)");
    for (bool first = true; rc == SQLITE_ROW; rc = sqlite3_step(prepared), first = false) {
      if (first) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
        // NULL is kept as an empty text, so a check in a batch still sees that a row came.
        outcome.first_value = text != nullptr ? text : "";
      }
      out.append(first ? "[" : ",[");
      for (int column = 0; column < columns; ++column) {
        if (column > 0) out.push_back(',');
        append_column(out, prepared, column);
      }
      out.push_back(']');
    }
    out.append("]}");
    outcome.rows = std::move(out);
  }
  while (rc == SQLITE_ROW) rc = sqlite3_step(prepared);
  if (rc != SQLITE_DONE) fail(db_);
  const bool changed = sqlite3_total_changes64(db_) != total_before;
  outcome.result = {changed ? sqlite3_changes64(db_) : 0, sqlite3_last_insert_rowid(db_)};
  return outcome;
}

// Takes several statements parted by semicolons, as the savepoint rollback in
// run_transaction_batch needs; it stops at the first that fails.
void Connection::run(const char* sql) {
  if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) fail(db_);
}

void Connection::reset_session() {
  // Asked first, because ROLLBACK is an error when no transaction is open.
  if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  // The authorizer lets a page's statement turn foreign keys off, so they are switched on again
  // for the next user.
  sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_FKEY, 1, nullptr);
  batch_stopped_ = false;
}

}  // namespace velmar::sql
