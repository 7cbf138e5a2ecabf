// The reference of the shell's benchmarks: statements run through SQLite's C API in one long-lived process, on the
// file named by its argument, opened as the SQL plugin opens its connections (WAL journal, foreign keys on, the
// library's default synchronous), values bound by the plugin's own binder, each SQL text prepared once for the
// process's life. A phase of several statements runs in one transaction (BEGIN IMMEDIATE, as DbHandle.transaction),
// a phase of one statement on its own. Every value a statement gives is copied out, as an answer holds it. A select
// marked "packed": true runs through the SQL plugin's own connection and packs its rows as the plugin answers the
// page (its rows are not counted), so a benchmark can show the plugin's step and packing beside the C API.
// Input on stdin, one request a line: {"setup": ["SQL", ...], "phases": [[{"sql": "...", "values": [...]}, ...], ...]}.
// "setup" runs, then the phases once in a transaction rolled back (statements prepared, their pages cached), then
// the timed phases. Answers a line per request: {"ms": [...], "rows": [...], "journalMode": "...", "synchronous":
// "..."} with the milliseconds and the rows read of each phase, or {"error": "..."}; ends with its input.
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "plugins/sql/connection.h"
#include "plugins/sql/value_binding.h"

using velmar::Json;
using Clock = std::chrono::steady_clock;

namespace {

void check(sqlite3* db, int rc) {
  if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
}

void run(sqlite3* db, const std::string& sql) { check(db, sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr)); }

struct Finalize {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

using Value = std::variant<std::nullptr_t, sqlite3_int64, double, std::string, std::vector<unsigned char>>;
using Rows = std::vector<std::vector<Value>>;

void copy_row(sqlite3_stmt* statement, Rows& rows) {
  const int columns = sqlite3_column_count(statement);
  auto& row = rows.emplace_back();
  row.reserve(static_cast<std::size_t>(columns));
  for (int column = 0; column < columns; ++column) {
    switch (sqlite3_column_type(statement, column)) {
      case SQLITE_INTEGER:
        row.emplace_back(sqlite3_column_int64(statement, column));
        break;
      case SQLITE_FLOAT:
        row.emplace_back(sqlite3_column_double(statement, column));
        break;
      case SQLITE_TEXT:
        row.emplace_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                                     static_cast<std::size_t>(sqlite3_column_bytes(statement, column))));
        break;
      case SQLITE_BLOB: {
        const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(statement, column));
        row.emplace_back(std::vector<unsigned char>(bytes, bytes + sqlite3_column_bytes(statement, column)));
        break;
      }
      default:
        row.emplace_back(nullptr);
    }
  }
}

class PreparedStatements {
 public:
  PreparedStatements(sqlite3* db, std::filesystem::path file) : db_(db), file_(std::move(file)) {}

  // The SQL plugin's own connection on the same file, opened at its first use.
  velmar::sql::Connection& plugin_connection() {
    if (!plugin_) plugin_ = std::make_unique<velmar::sql::Connection>(file_);
    return *plugin_;
  }

  sqlite3_stmt* get(const std::string& sql) {
    auto found = statements_.find(sql);
    if (found == statements_.end()) {
      sqlite3_stmt* statement = nullptr;
      check(db_, sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
      if (statement == nullptr) throw std::runtime_error("no statement in: " + sql);
      found = statements_.emplace(sql, Statement(statement)).first;
    }
    return found->second.get();
  }

 private:
  sqlite3* db_;
  const std::filesystem::path file_;
  std::unordered_map<std::string, Statement> statements_;
  std::unique_ptr<velmar::sql::Connection> plugin_;
};

void run_statements(sqlite3* db, PreparedStatements& prepared, const Json& phase, Rows& rows) {
  for (const Json& item : phase) {
    if (item.value("packed", false)) {
      prepared.plugin_connection().select(item.at("sql"), item.value("values", Json::array()), {}, {},
                                          velmar::sql::RowsForm::packed);
      continue;
    }
    sqlite3_stmt* statement = prepared.get(item.at("sql").get_ref<const std::string&>());
    const auto values = item.find("values");
    if (values != item.end()) velmar::sql::bind_values(db, statement, *values);
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) copy_row(statement, rows);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    check(db, rc);
  }
}

// Milliseconds of one phase; `rows` receives what it read, released after the clock stopped.
double run_phase(sqlite3* db, PreparedStatements& prepared, const Json& phase, Rows& rows) {
  const bool bracketed = phase.size() > 1;
  const auto start = Clock::now();
  if (bracketed) run(db, "BEGIN IMMEDIATE");
  run_statements(db, prepared, phase, rows);
  if (bracketed) run(db, "COMMIT");
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The phases once, untimed, their writes rolled back.
void warm(sqlite3* db, PreparedStatements& prepared, const Json& phases) {
  run(db, "BEGIN IMMEDIATE");
  try {
    for (const Json& phase : phases) {
      Rows rows;
      run_statements(db, prepared, phase, rows);
    }
  } catch (...) {
    run(db, "ROLLBACK");
    throw;
  }
  run(db, "ROLLBACK");
}

std::string pragma_text(sqlite3* db, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  check(db, sqlite3_prepare_v2(db, sql, -1, &raw, nullptr));
  const Statement statement(raw);
  return sqlite3_step(raw) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)) : "";
}

Json run_request(sqlite3* db, PreparedStatements& prepared, const Json& request) {
  for (const Json& sql : request.value("setup", Json::array())) run(db, sql.get<std::string>());
  const Json& phases = request.at("phases");
  warm(db, prepared, phases);
  Json times = Json::array();
  Json counts = Json::array();
  for (const Json& phase : phases) {
    Rows rows;
    times.push_back(run_phase(db, prepared, phase, rows));
    counts.push_back(rows.size());
  }
  return {{"ms", times},
          {"rows", counts},
          {"journalMode", pragma_text(db, "PRAGMA journal_mode")},
          {"synchronous", pragma_text(db, "PRAGMA synchronous")}};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: sqliteReference FILE (requests on stdin, one a line)\n");
    return 2;
  }
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
      SQLITE_OK) {
    std::fprintf(stderr, "sqliteReference: cannot open %s\n", argv[1]);
    sqlite3_close_v2(db);
    return 1;
  }
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, 5000);
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_FKEY, 1, nullptr);
  {
    PreparedStatements prepared(db, argv[1]);
    std::string line;
    try {
      run(db, "PRAGMA journal_mode = WAL");
      while (std::getline(std::cin, line)) {
        Json answer;
        try {
          answer = run_request(db, prepared, Json::parse(line));
        } catch (const std::exception& error) {
          if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
          answer = {{"error", error.what()}};
        }
        std::cout << answer.dump() << '\n' << std::flush;
      }
    } catch (const std::exception& error) {
      std::fprintf(stderr, "sqliteReference: %s\n", error.what());
      sqlite3_close_v2(db);
      return 1;
    }
  }
  sqlite3_close_v2(db);
  return 0;
}
