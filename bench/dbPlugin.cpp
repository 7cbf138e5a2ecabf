// Reading 10,000 product rows and inserting 10,000 rows in one transaction through the shell's SQL plugin
// (request and answer parsed and serialised as the bridge does), beside the same work done by SQLite's C API
// on the same file. Prints milliseconds (median of the runs) and ratios.
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <vector>

#include "plugins/sql/connection.h"
#include "plugins/sql/sql_plugin.h"

using velmar::Json;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int rows = 10'000;
constexpr int runs = 5;
constexpr const char* db_name = "sqlite:bench.db";
constexpr const char* business = "b-bench";

constexpr const char* schema[] = {
    "CREATE TABLE IF NOT EXISTS businesses (id TEXT PRIMARY KEY, name TEXT NOT NULL, type TEXT NOT NULL, "
    "currency TEXT NOT NULL DEFAULT 'KZT', timezone TEXT NOT NULL DEFAULT 'Asia/Almaty', created_at TEXT NOT NULL, "
    "updated_at TEXT NOT NULL, address TEXT)",
    "CREATE TABLE IF NOT EXISTS products (id TEXT PRIMARY KEY, business_id TEXT NOT NULL, name TEXT NOT NULL, "
    "sku TEXT NOT NULL DEFAULT '', barcode TEXT, category_id TEXT, unit_id TEXT NOT NULL DEFAULT 'unit_pcs', "
    "purchase_price REAL NOT NULL DEFAULT 0, sale_price REAL NOT NULL DEFAULT 0, min_stock REAL NOT NULL DEFAULT 0, "
    "description TEXT, photo_url TEXT, is_active INTEGER NOT NULL DEFAULT 1, tags TEXT NOT NULL DEFAULT '[]', "
    "custom_fields TEXT NOT NULL DEFAULT '{}', created_at TEXT NOT NULL, updated_at TEXT NOT NULL, "
    "images TEXT NOT NULL DEFAULT '[]', video_url TEXT, parent_id TEXT REFERENCES products(id) ON DELETE CASCADE, "
    "variant_label TEXT, package_name TEXT, package_short_name TEXT, package_size REAL, "
    "FOREIGN KEY (business_id) REFERENCES businesses(id))",
    "CREATE INDEX IF NOT EXISTS idx_products_business ON products(business_id)",
    "CREATE INDEX IF NOT EXISTS idx_products_parent ON products(parent_id)",
    "INSERT OR IGNORE INTO businesses (id, name, type, created_at, updated_at) "
    "VALUES ('b-bench', 'Bench', 'retail', '2024-05-01T10:00:00.000Z', '2024-05-01T10:00:00.000Z')",
};

constexpr const char* insert_product =
    "INSERT INTO products (id, business_id, name, sku, barcode, unit_id, purchase_price, sale_price, min_stock, "
    "description, is_active, tags, custom_fields, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "?, "
    "?, ?)";
constexpr int rows_per_statement = 500;
constexpr const char* product_columns = "(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
constexpr const char* select_products = "SELECT * FROM products WHERE business_id = ?";

Json product_values(int run, int i) {
  const std::string n = std::to_string(run) + "-" + std::to_string(i);
  return Json::array({"p-" + n, business, "Product " + n + " with a name of typical length", "SKU-" + n,
                      "4870" + std::to_string(100000000 + i), "unit_pcs", 100.5 + i % 97, 150.25 + i % 89, 5,
                      "A description of the product that a shop would write", 1, R"(["tag-a","tag-b"])",
                      R"({"colour":"red"})", "2024-05-01T10:00:00.000Z", "2024-05-01T10:00:00.000Z"});
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

double time_ms(const std::function<void()>& work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

class FutureReply : public velmar::Reply {
 public:
  void resolve(Json value) override { answer_.set_value({true, value.dump()}); }
  void resolve_json(std::string text) override { answer_.set_value({true, std::move(text)}); }
  void reject(std::string message) override { answer_.set_value({false, std::move(message)}); }
  std::future<std::pair<bool, std::string>> answer() { return answer_.get_future(); }

 private:
  std::promise<std::pair<bool, std::string>> answer_;
};

// One invoke as the bridge carries it: the request's JSON text in, the answer's JSON text out (the page's own
// JSON work, stringify and parse, is not counted).
class Bridge {
 public:
  explicit Bridge(const std::filesystem::path& dir) : plugin_(velmar::make_sql_plugin(context_, dir)) {}

  Json call(const std::string& command, const Json& args) {
    const std::string request = args.dump();
    auto reply = std::make_shared<FutureReply>();
    auto answer = reply->answer();
    plugin_->handle(command,
                    velmar::Invoke{"plugin:sql|" + command, Json::parse(request), "main", "velmar://localhost", reply});
    auto [ok, text] = answer.get();
    if (!ok) throw std::runtime_error(text);
    // The bridge hands the page the answer as JSON text; the page parses it.
    return Json::parse(text);
  }

  Json sql(const std::string& command, const std::string& query, Json values, const char* transaction = nullptr) {
    Json args = {{"db", db_name}, {"query", query}, {"values", std::move(values)}};
    if (transaction != nullptr) args["transaction"] = transaction;
    return call(command, args);
  }

 private:
  velmar::WorkerPool pool_{4};
  velmar::PluginContext context_{pool_, [](const std::string&, const Json&) {}};
  std::unique_ptr<velmar::Plugin> plugin_;
};

void check(sqlite3* db, int rc) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) throw std::runtime_error(sqlite3_errmsg(db));
}

void bind_json(sqlite3_stmt* statement, const Json& values) {
  for (std::size_t i = 0; i < values.size(); ++i) {
    const int at = static_cast<int>(i) + 1;
    const Json& value = values[i];
    if (value.is_string()) {
      const auto& text = value.get_ref<const std::string&>();
      sqlite3_bind_text(statement, at, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    } else if (value.is_number_integer()) {
      sqlite3_bind_int64(statement, at, value.get<std::int64_t>());
    } else {
      sqlite3_bind_double(statement, at, value.get<double>());
    }
  }
}

// SQLite directly: one prepared statement reused for every row.
double direct_insert(sqlite3* db, int run) {
  std::vector<Json> values;
  for (int i = 0; i < rows; ++i) values.push_back(product_values(run, i));
  return time_ms([&] {
    sqlite3_stmt* statement = nullptr;
    check(db, sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
    check(db, sqlite3_prepare_v2(db, insert_product, -1, &statement, nullptr));
    for (const Json& row : values) {
      bind_json(statement, row);
      check(db, sqlite3_step(statement));
      sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    check(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr));
  });
}

double direct_read(sqlite3* db) {
  return time_ms([&] {
    sqlite3_stmt* statement = nullptr;
    check(db, sqlite3_prepare_v2(db, select_products, -1, &statement, nullptr));
    sqlite3_bind_text(statement, 1, business, -1, SQLITE_STATIC);
    std::size_t bytes = 0;
    while (sqlite3_step(statement) == SQLITE_ROW) {
      for (int c = 0; c < sqlite3_column_count(statement); ++c) {
        if (sqlite3_column_type(statement, c) == SQLITE_TEXT) {
          bytes += std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, c))).size();
        } else {
          bytes += static_cast<std::size_t>(sqlite3_column_double(statement, c));
        }
      }
    }
    sqlite3_finalize(statement);
    if (bytes == 0) throw std::runtime_error("no rows read");
  });
}

void print(const char* label, double direct, double plugin) {
  std::printf("%-52s %10.1f %10.1f %8.2fx\n", label, direct, plugin, plugin / direct);
}

}  // namespace

int main() {
  std::string pattern = (std::filesystem::temp_directory_path() / "velmar-bench-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return 1;
  const std::filesystem::path dir = pattern;
  try {
    Bridge bridge(dir);
    bridge.call("load", {{"db", db_name}});
    for (const char* statement : schema) bridge.sql("execute", statement, Json::array());

    sqlite3* db = nullptr;
    check(db, sqlite3_open((dir / "bench.db").c_str(), &db));
    sqlite3_busy_timeout(db, 5000);

    std::string batched_insert = std::string(insert_product).substr(0, std::string(insert_product).find("VALUES") + 7);
    for (int i = 0; i < rows_per_statement; ++i) batched_insert += (i == 0 ? "" : ", ") + std::string(product_columns);
    std::vector<double> direct_inserts, plugin_inserts, plugin_batched_inserts, direct_reads, plugin_reads;
    for (int run = 0; run < runs; ++run) {
      check(db, sqlite3_exec(db, "DELETE FROM products", nullptr, nullptr, nullptr));
      direct_inserts.push_back(direct_insert(db, run));
      check(db, sqlite3_exec(db, "DELETE FROM products", nullptr, nullptr, nullptr));
      plugin_inserts.push_back(time_ms([&] {
        const std::string transaction = "bench-" + std::to_string(run);
        bridge.sql("execute", "BEGIN IMMEDIATE", Json::array(), transaction.c_str());
        for (int i = 0; i < rows; ++i)
          bridge.sql("execute", insert_product, product_values(run, i), transaction.c_str());
        bridge.sql("execute", "COMMIT", Json::array(), transaction.c_str());
        bridge.call("close", {{"db", db_name}, {"transaction", transaction}});
      }));
      check(db, sqlite3_exec(db, "DELETE FROM products", nullptr, nullptr, nullptr));
      plugin_batched_inserts.push_back(time_ms([&] {
        const std::string transaction = "bench-batched-" + std::to_string(run);
        bridge.sql("execute", "BEGIN IMMEDIATE", Json::array(), transaction.c_str());
        for (int first = 0; first < rows; first += rows_per_statement) {
          Json values = Json::array();
          for (int i = first; i < first + rows_per_statement; ++i) {
            for (auto& value : product_values(run, i)) values.push_back(std::move(value));
          }
          bridge.sql("execute", batched_insert, std::move(values), transaction.c_str());
        }
        bridge.sql("execute", "COMMIT", Json::array(), transaction.c_str());
        bridge.call("close", {{"db", db_name}, {"transaction", transaction}});
      }));
      direct_reads.push_back(direct_read(db));
      Json answer;
      plugin_reads.push_back(time_ms([&] { answer = bridge.sql("select", select_products, Json::array({business})); }));
      if (answer["rows"].size() != rows)
        throw std::runtime_error("plugin read " + std::to_string(answer["rows"].size()) + " rows");
    }
    sqlite3_close(db);

    // Where the plugin's time goes: the same statements on one connection, without threads or the bridge.
    velmar::sql::Connection connection(dir / "bench.db");
    std::vector<double> connection_reads, connection_inserts;
    for (int run = 0; run < runs; ++run) {
      connection.execute("DELETE FROM products", Json::array());
      std::vector<Json> values;
      for (int i = 0; i < rows; ++i) values.push_back(product_values(run, i));
      connection_inserts.push_back(time_ms([&] {
        connection.execute("BEGIN IMMEDIATE", Json::array());
        for (const Json& row : values) connection.execute(insert_product, row);
        connection.execute("COMMIT", Json::array());
      }));
      connection_reads.push_back(time_ms([&] {
        std::string text;
        connection.select(select_products, Json::array({business}), text);
      }));
    }

    std::printf("%d rows, median of %d runs, milliseconds\n", rows, runs);
    std::printf("%-52s %10s %10s %9s\n", "", "SQLite", "plugin", "ratio");
    print("insert 10,000 products in one transaction, 1 row/call", median(direct_inserts), median(plugin_inserts));
    print("  the same, 500 rows per statement (20 calls)", median(direct_inserts), median(plugin_batched_inserts));
    print("read 10,000 products (SELECT * ... WHERE business_id)", median(direct_reads), median(plugin_reads));
    std::vector<double> round_trips;
    for (int run = 0; run < runs; ++run) {
      round_trips.push_back(time_ms([&] {
                              for (int i = 0; i < 1000; ++i)
                                bridge.sql("select", "SELECT 1", Json::array(), "bench-trip");
                            }) /
                            1000 * 1000);
    }
    std::printf("where the plugin's time goes:\n");
    std::printf("  one call of SELECT 1 in a transaction, there and back (thread hand-offs): %.1f us\n",
                median(round_trips));
    std::printf("  one connection, no threads or bridge: insert %.1f ms, read to JSON text %.1f ms\n",
                median(connection_inserts), median(connection_reads));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench failed: %s\n", error.what());
    std::filesystem::remove_all(dir);
    return 1;
  }
  std::filesystem::remove_all(dir);
  return 0;
}
