// The reference side of the database benchmarks: SQLite's C API on the database file the app uses, with the
// plugin's settings (WAL, the library's default synchronous), prepared statements, the same statements and data.
//   sqliteReference <database> <work.json> <operation>...
// work.json: {"clear", "insert", "upsert", "select", "selectLarge": SQL, "rows", "upsertRows": [[value, ...], ...]}.
// Operations: insert (clear, then the rows in one transaction), upsert (upsertRows, in one transaction),
// select, selectLarge (every value read into memory). Prints one JSON object: milliseconds per operation.
#include <sqlite3.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

namespace {

void check(sqlite3* db, int rc) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) throw std::runtime_error(sqlite3_errmsg(db));
}

sqlite3_stmt* prepare(sqlite3* db, const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  check(db, sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr));
  return statement;
}

// Bound as the plugin binds the page's values: whole numbers as integers.
void bind(sqlite3_stmt* statement, const Json& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    const int at = static_cast<int>(i) + 1;
    const Json& value = values[i];
    if (value.is_string()) {
      const auto& text = value.get_ref<const std::string&>();
      sqlite3_bind_text(statement, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    } else if (value.is_null()) {
      sqlite3_bind_null(statement, at);
    } else {
      const double number = value.get<double>();
      if (std::trunc(number) == number) sqlite3_bind_int64(statement, at, static_cast<sqlite3_int64>(number));
      else sqlite3_bind_double(statement, at, number);
    }
  }
}

double elapsed_ms(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One prepared statement run for every row, in one transaction.
double write_rows(sqlite3* db, const std::string& sql, const Json& rows) {
  const auto start = Clock::now();
  check(db, sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
  sqlite3_stmt* statement = prepare(db, sql);
  for (const Json& row : rows) {
    bind(statement, row);
    check(db, sqlite3_step(statement));
    sqlite3_reset(statement);
  }
  sqlite3_finalize(statement);
  check(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr));
  return elapsed_ms(start);
}

using Value = std::variant<std::nullptr_t, sqlite3_int64, double, std::string, std::vector<unsigned char>>;

// Every value of every row copied out, as an answer holds them.
double read_rows(sqlite3* db, const std::string& sql, std::size_t& count) {
  const auto start = Clock::now();
  sqlite3_stmt* statement = prepare(db, sql);
  const int columns = sqlite3_column_count(statement);
  std::vector<std::vector<Value>> rows;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    auto& row = rows.emplace_back();
    row.reserve(columns);
    for (int c = 0; c < columns; ++c) {
      switch (sqlite3_column_type(statement, c)) {
        case SQLITE_INTEGER:
          row.emplace_back(sqlite3_column_int64(statement, c));
          break;
        case SQLITE_FLOAT:
          row.emplace_back(sqlite3_column_double(statement, c));
          break;
        case SQLITE_TEXT:
          row.emplace_back(std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, c)),
                                       static_cast<std::size_t>(sqlite3_column_bytes(statement, c))));
          break;
        case SQLITE_BLOB: {
          const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(statement, c));
          row.emplace_back(std::vector<unsigned char>(bytes, bytes + sqlite3_column_bytes(statement, c)));
          break;
        }
        default:
          row.emplace_back(nullptr);
      }
    }
  }
  check(db, sqlite3_finalize(statement));
  count = rows.size();
  return elapsed_ms(start);
}

std::string pragma_text(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = prepare(db, sql);
  std::string text = sqlite3_step(statement) == SQLITE_ROW
                         ? reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))
                         : "";
  sqlite3_finalize(statement);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: sqliteReference <database> <work.json> <operation>...\n");
    return 2;
  }
  sqlite3* db = nullptr;
  try {
    std::ifstream file(argv[2]);
    const Json work = Json::parse(file);
    check(db, sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr));
    sqlite3_busy_timeout(db, 5000);
    check(db, sqlite3_exec(db, "PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr));
    Json figures = {{"journalMode", pragma_text(db, "PRAGMA journal_mode")},
                    {"synchronous", pragma_text(db, "PRAGMA synchronous")}};
    for (int i = 3; i < argc; ++i) {
      const std::string operation = argv[i];
      if (operation == "insert") {
        check(db, sqlite3_exec(db, work.at("clear").get<std::string>().c_str(), nullptr, nullptr, nullptr));
        figures[operation] = write_rows(db, work.at("insert"), work.at("rows"));
      } else if (operation == "upsert") {
        figures[operation] = write_rows(db, work.at("upsert"), work.at("upsertRows"));
      } else if (operation == "select" || operation == "selectLarge") {
        std::size_t count = 0;
        figures[operation] = read_rows(db, work.at(operation), count);
        figures[operation + "Rows"] = count;
      } else {
        throw std::runtime_error("unknown operation " + operation);
      }
    }
    std::printf("%s\n", figures.dump().c_str());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "sqliteReference: %s\n", error.what());
    sqlite3_close(db);
    return 1;
  }
  sqlite3_close(db);
  return 0;
}
