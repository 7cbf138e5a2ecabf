#include "plugins/sql/connection.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "plugins/sql/sql_error.h"

namespace velmar::sql {
namespace {

constexpr int busy_timeout_ms = 5000;

[[noreturn]] void fail(sqlite3* db) { throw SqlError(sqlite3_errmsg(db)); }

int refuse_attach(void*, int action, const char*, const char*, const char*, const char*) {
  return action == SQLITE_ATTACH || action == SQLITE_DETACH ? SQLITE_DENY : SQLITE_OK;
}

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

bool only_blank_or_comments(const char* tail) {
  for (const char* at = tail; *at != '\0';) {
    if (std::isspace(static_cast<unsigned char>(*at)) || *at == ';') {
      ++at;
    } else if (at[0] == '-' && at[1] == '-') {
      while (*at != '\0' && *at != '\n') ++at;
    } else if (at[0] == '/' && at[1] == '*') {
      const char* end = std::strstr(at + 2, "*/");
      if (end == nullptr) return true;  // an unterminated comment runs to the end
      at = end + 2;
    } else {
      return false;
    }
  }
  return true;
}

void bind_value(sqlite3* db, sqlite3_stmt* statement, int index, const Json& value) {
  int rc = SQLITE_OK;
  if (value.is_null()) {
    rc = sqlite3_bind_null(statement, index);
  } else if (value.is_boolean()) {
    rc = sqlite3_bind_int(statement, index, value.get<bool>() ? 1 : 0);
  } else if (value.is_number_integer() && !value.is_number_unsigned()) {
    rc = sqlite3_bind_int64(statement, index, value.get<std::int64_t>());
  } else if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    rc = number <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
             ? sqlite3_bind_int64(statement, index, static_cast<std::int64_t>(number))
             : sqlite3_bind_double(statement, index, static_cast<double>(number));
  } else if (value.is_number_float()) {
    const double number = value.get<double>();
    // The page's numbers are all doubles; whole ones are integers there ("2" and "2.0" are the same value).
    const bool whole = std::isfinite(number) && std::trunc(number) == number && number >= -9.2233720368547758e18 &&
                       number < 9.2233720368547758e18;
    rc = whole ? sqlite3_bind_int64(statement, index, static_cast<std::int64_t>(number))
               : sqlite3_bind_double(statement, index, number);
  } else if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    rc = sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  } else {
    throw SqlError("value " + std::to_string(index) + " cannot be bound: expected a string, number, boolean or null");
  }
  if (rc != SQLITE_OK) fail(db);
}

Json column_value(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
      return sqlite3_column_int64(statement, column);
    case SQLITE_FLOAT:
      return sqlite3_column_double(statement, column);
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
      return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
    }
    case SQLITE_BLOB: {
      const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(statement, column));
      const int size = sqlite3_column_bytes(statement, column);
      Json array = Json::array();
      for (int i = 0; i < size; ++i) array.push_back(bytes[i]);
      return array;
    }
    default:
      return nullptr;
  }
}

// Prepares the one statement of `query` and binds `values` to it.
Statement prepare(sqlite3* db, const std::string& query, const Json& values) {
  sqlite3_stmt* raw = nullptr;
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(db, query.c_str(), static_cast<int>(query.size()) + 1, &raw, &tail) != SQLITE_OK) fail(db);
  Statement statement(raw, &sqlite3_finalize);
  if (tail != nullptr && !only_blank_or_comments(tail)) throw SqlError("only one statement can be run per call");
  if (!statement) return statement;  // blank text or only a comment
  if (!values.is_array()) throw SqlError("values must be an array");
  const int expected = sqlite3_bind_parameter_count(raw);
  if (static_cast<int>(values.size()) > expected) {
    throw SqlError("statement takes " + std::to_string(expected) + " values but " + std::to_string(values.size()) +
                   " were given");
  }
  for (std::size_t i = 0; i < values.size(); ++i) bind_value(db, raw, static_cast<int>(i) + 1, values[i]);
  return statement;
}

}  // namespace

Connection::Connection(const std::filesystem::path& file) : opened_at_(std::chrono::steady_clock::now()) {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
    const std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close_v2(db_);
    db_ = nullptr;
    throw SqlError(message);
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, busy_timeout_ms);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_FKEY, 1, nullptr);
  sqlite3_set_authorizer(db_, refuse_attach, nullptr);
  try {
    // Readers and the writer of the pool's connections do not block each other.
    select("PRAGMA journal_mode = WAL", Json::array());
  } catch (...) {
    sqlite3_close_v2(db_);
    throw;
  }
}

Connection::~Connection() { sqlite3_close_v2(db_); }

Json Connection::select(const std::string& query, const Json& values) {
  Statement statement = prepare(db_, query, values);
  Json rows = Json::array();
  if (!statement) return rows;
  const int columns = sqlite3_column_count(statement.get());
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
    Json row = Json::object();
    for (int column = 0; column < columns; ++column) {
      row[sqlite3_column_name(statement.get(), column)] = column_value(statement.get(), column);
    }
    rows.push_back(std::move(row));
  }
  if (rc != SQLITE_DONE) fail(db_);
  return rows;
}

ExecuteResult Connection::execute(const std::string& query, const Json& values) {
  Statement statement = prepare(db_, query, values);
  if (!statement) return {};
  const std::int64_t total_before = sqlite3_total_changes64(db_);
  int rc = SQLITE_OK;
  while ((rc = sqlite3_step(statement.get())) == SQLITE_ROW) {
  }
  if (rc != SQLITE_DONE) fail(db_);
  // sqlite3_changes still holds the count of an earlier statement when this one changed nothing.
  const bool changed = sqlite3_total_changes64(db_) != total_before;
  return {changed ? sqlite3_changes64(db_) : 0, sqlite3_last_insert_rowid(db_)};
}

void Connection::reset_session() {
  if (sqlite3_get_autocommit(db_) == 0) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_db_config(db_, SQLITE_DBCONFIG_ENABLE_FKEY, 1, nullptr);
}

}  // namespace velmar::sql
