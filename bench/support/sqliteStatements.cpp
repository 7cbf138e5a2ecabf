// The reference of the shell's database benchmarks: statements run by SQLite's C API in one process, on a file
// opened as the SQL plugin opens its connections (WAL journal, foreign keys on, default synchronous), each SQL text
// prepared once and reused, each phase in one transaction. Reads each result row's values without formatting them.
// Input on stdin: {"file": "...", "setup": ["SQL", ...], "phases": [[{"sql": "...", "values": [...]}, ...], ...]}.
// "setup" runs before the clock starts. Prints {"ms": [<milliseconds of each phase>], "rows": [<rows read>], "text_bytes": [...]}.
#include <sqlite3.h>

#include <chrono>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <unordered_map>

using nlohmann::json;

namespace {

void check(sqlite3* db, int code) {
  if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(db));
}

void bind(sqlite3* db, sqlite3_stmt* statement, const json& values) {
  int index = 1;
  for (const auto& value : values) {
    if (value.is_null()) check(db, sqlite3_bind_null(statement, index));
    else if (value.is_boolean()) check(db, sqlite3_bind_int(statement, index, value.get<bool>() ? 1 : 0));
    else if (value.is_number_integer()) check(db, sqlite3_bind_int64(statement, index, value.get<sqlite3_int64>()));
    else if (value.is_number()) check(db, sqlite3_bind_double(statement, index, value.get<double>()));
    else {
      const auto& text = value.get_ref<const std::string&>();
      check(db, sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC));
    }
    ++index;
  }
}

// Reads every column of a row as its own type, as a caller taking the values would; answers the text bytes read.
std::size_t read_row(sqlite3_stmt* statement) {
  std::size_t bytes = 0;
  for (int column = 0; column < sqlite3_column_count(statement); ++column) {
    switch (sqlite3_column_type(statement, column)) {
      case SQLITE_INTEGER: bytes += static_cast<std::size_t>(sqlite3_column_int64(statement, column)) & 1; break;
      case SQLITE_FLOAT: bytes += sqlite3_column_double(statement, column) > 0 ? 1 : 0; break;
      case SQLITE_NULL: break;
      default:
        sqlite3_column_text(statement, column);
        bytes += static_cast<std::size_t>(sqlite3_column_bytes(statement, column));
    }
  }
  return bytes;
}

}  // namespace

int main() {
  const json input = json::parse(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  sqlite3* db = nullptr;
  const std::string file = input.at("file");
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr) !=
      SQLITE_OK) {
    std::cerr << "cannot open " << file << '\n';
    return 1;
  }
  try {
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, 5000);
    sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_FKEY, 1, nullptr);
    check(db, sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr));
    for (const auto& sql : input.value("setup", json::array())) {
      check(db, sqlite3_exec(db, sql.get_ref<const std::string&>().c_str(), nullptr, nullptr, nullptr));
    }

    std::unordered_map<std::string, sqlite3_stmt*> prepared;
    json times = json::array();
    json counts = json::array();
    json sizes = json::array();
    for (const auto& phase : input.at("phases")) {
      std::size_t rows = 0;
      std::size_t bytes = 0;
      const auto start = std::chrono::steady_clock::now();
      check(db, sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
      for (const auto& item : phase) {
        const auto& sql = item.at("sql").get_ref<const std::string&>();
        auto found = prepared.find(sql);
        if (found == prepared.end()) {
          sqlite3_stmt* statement = nullptr;
          check(db, sqlite3_prepare_v3(db, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
          found = prepared.emplace(sql, statement).first;
        }
        sqlite3_stmt* statement = found->second;
        bind(db, statement, item.value("values", json::array()));
        int code;
        while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
          bytes += read_row(statement);
          ++rows;
        }
        check(db, code);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
      }
      check(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr));
      times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
      counts.push_back(rows);
      sizes.push_back(bytes);
    }
    for (auto& [sql, statement] : prepared) sqlite3_finalize(statement);
    std::cout << json{{"ms", times}, {"rows", counts}, {"text_bytes", sizes}}.dump() << '\n';
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    sqlite3_close_v2(db);
    return 1;
  }
  sqlite3_close_v2(db);
  return 0;
}
