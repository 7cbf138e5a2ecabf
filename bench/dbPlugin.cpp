// Writing and reading 10,000 product rows through the shell's SQL plugin (request parsed and answer written as
// the bridge does), beside the same statements through SQLite's C API on the same file, alternating run by
// run. Prints milliseconds (min/median of the runs) and ratios of the medians.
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
#include "plugins/sql/value_binding.h"

using velmar::Json;
using Clock = std::chrono::steady_clock;

namespace {

// Both read checks demand exactly this many rows, and the labels in main spell out 10,000, so a
// change here must reach those texts too.
constexpr int rows = 10'000;
// An odd count gives a true middle value: five sorted times have their median at index 5 / 2 = 2.
constexpr int runs = 5;
// main opens the same database directly as bench.db in its temporary folder, so the name after the
// prefix must match that one.
constexpr const char* db_name = "sqlite:bench.db";
// The last statement of schema inserts a business with this same id; products refer to it and the
// reads filter by it.
constexpr const char* business = "b-bench";

// Run in order by main: the indexes need the products table, and the final row is the parent that
// each product's foreign key points to.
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

// The fifteen placeholders take the values of product_values by position, so a column added or
// moved here has to change there and in upsert_product as well. Columns not named get their
// defaults or NULL.
constexpr const char* insert_product =
    "INSERT INTO products (id, business_id, name, sku, barcode, unit_id, purchase_price, sale_price, min_stock, "
    "description, is_active, tags, custom_fields, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "?, "
    "?, ?)";
constexpr const char* select_products = "SELECT * FROM products WHERE business_id = ?";

// The id depends only on run and i, so building a row twice gives the same key. For run 2 and i
// 100 the id is "p-2-100", the barcode "4870100000100", the purchase price 100.5 + 3 = 103.5 and
// the sale price 150.25 + 11 = 161.25.
Json product_values(int run, int i) {
  const std::string n = std::to_string(run) + "-" + std::to_string(i);
  return Json::array({"p-" + n, business, "Product " + n + " with a name of typical length", "SKU-" + n,
                      "4870" + std::to_string(100000000 + i), "unit_pcs", 100.5 + i % 97, 150.25 + i % 89, 5,
                      "A description of the product that a shop would write", 1, R"(["tag-a","tag-b"])",
                      R"({"colour":"red"})", "2024-05-01T10:00:00.000Z", "2024-05-01T10:00:00.000Z"});
}

// Sorts its own copy, leaving the caller's run order alone. The list must not be empty, as front()
// and the middle index are read unchecked.
std::string min_median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  char text[48];
  std::snprintf(text, sizeof text, "%.1f/%.1f", values.front(), values[values.size() / 2]);
  return text;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Returns fractional milliseconds from a monotonic clock; an exception of the work passes through
// and no time is recorded.
double time_ms(const std::function<void()>& work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Turns the plugin's callback answer into something a caller can wait for: the flag tells success
// from refusal, the string holds JSON text or the error message. The promise takes one answer
// only; setting a second would throw.
class FutureReply : public velmar::Reply {
 public:
  // The value is turned into text here, before the waiting caller wakes, so this cost is part of
  // the measured call.
  void resolve(Json value) override { answer_.set_value({true, value.dump()}); }
  void resolve_json(std::string text) override { answer_.set_value({true, std::move(text)}); }
  void reject(std::string message) override { answer_.set_value({false, std::move(message)}); }
  // May be called once for each reply, since a promise gives out its future a single time.
  std::future<std::pair<bool, std::string>> answer() { return answer_.get_future(); }

 private:
  std::promise<std::pair<bool, std::string>> answer_;
};

// One invoke as the bridge carries it: the request's JSON text in, the answer's JSON text out (the page's own
// JSON work, stringify and parse, is not counted).
class Bridge {
 public:
  explicit Bridge(const std::filesystem::path& dir) : plugin_(velmar::make_sql_plugin(context_, dir)) {}

  // Parses the whole answer, so the timed read goes through call_text and leaves parsing until
  // after the clock stops.
  Json call(const std::string& command, const Json& args) { return Json::parse(call_text(command, args)); }

  // The answer's JSON text as the bridge hands it to the page (the page's own parse is not counted).
  std::string call_text(const std::string& command, const Json& args) {
    // Writing the request as text and parsing it again below is deliberate work: it is the cost of
    // crossing the bridge, and it counts in each timed call.
    const std::string request = args.dump();
    auto reply = std::make_shared<FutureReply>();
    auto answer = reply->answer();
    plugin_->handle(command,
                    velmar::Invoke{"plugin:sql|" + command, Json::parse(request), "main", "velmar://localhost", reply});
    // Blocks until the plugin has answered, so a loop of calls runs strictly one after another. A
    // refusal becomes an exception carrying the plugin's message.
    auto [ok, text] = answer.get();
    if (!ok) throw std::runtime_error(text);
    return text;
  }

  Json sql(const std::string& command, const std::string& query, Json values, const char* transaction = nullptr) {
    return call(command, sql_args(query, std::move(values), transaction));
  }

  static Json sql_args(const std::string& query, Json values, const char* transaction = nullptr) {
    Json args = {{"db", db_name}, {"query", query}, {"values", std::move(values)}};
    // Without a transaction the key is left out altogether instead of being sent as null.
    if (transaction != nullptr) args["transaction"] = transaction;
    return args;
  }

 private:
  // Members are built in this order and destroyed in reverse: the context refers to the pool and
  // the plugin is made from the context, so the plugin must stay last.
  velmar::WorkerPool pool_{4};
  velmar::PluginContext context_{pool_, [](const std::string&, const Json&) {}};
  std::unique_ptr<velmar::Plugin> plugin_;
};

// OK, ROW and DONE all count as success, so one check serves exec, bind and step. The message is
// the connection's latest error, so call this before any other use of db.
void check(sqlite3* db, int rc) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) throw std::runtime_error(sqlite3_errmsg(db));
}

// The upsert an applied sync page makes: every column but the key taken from the incoming row.
constexpr const char* upsert_product =
    "INSERT INTO products (id, business_id, name, sku, barcode, unit_id, purchase_price, sale_price, min_stock, "
    "description, is_active, tags, custom_fields, created_at, updated_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
    "?, ?, ?) ON CONFLICT(id) DO UPDATE SET business_id=excluded.business_id, name=excluded.name, sku=excluded.sku, "
    "barcode=excluded.barcode, unit_id=excluded.unit_id, purchase_price=excluded.purchase_price, "
    "sale_price=excluded.sale_price, min_stock=excluded.min_stock, description=excluded.description, "
    "is_active=excluded.is_active, tags=excluded.tags, custom_fields=excluded.custom_fields, "
    "created_at=excluded.created_at, updated_at=excluded.updated_at";

// SQLite directly: one prepared statement reused for every row, in one transaction.
double direct_write(sqlite3* db, const char* sql, const std::vector<Json>& values) {
  // Preparing the statement, binding from JSON and the commit all fall inside the clock, as the
  // plugin's timed writes contain their own transaction too.
  return time_ms([&] {
    sqlite3_stmt* statement = nullptr;
    check(db, sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr));
    check(db, sqlite3_prepare_v2(db, sql, -1, &statement, nullptr));
    for (const Json& row : values) {
      velmar::sql::bind_values(db, statement, row);
      check(db, sqlite3_step(statement));
      // SQLite refuses new bindings on a statement that has been stepped and not reset, so the
      // next row depends on this.
      sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    check(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr));
  });
}

// Every value of every row copied out, as the plugin's answer holds them.
double direct_read(sqlite3* db) {
  return time_ms([&] {
    sqlite3_stmt* statement = nullptr;
    check(db, sqlite3_prepare_v2(db, select_products, -1, &statement, nullptr));
    // SQLITE_STATIC lets SQLite use the text without copying it, which holds because business is a
    // constant that outlives the statement.
    sqlite3_bind_text(statement, 1, business, -1, SQLITE_STATIC);
    std::vector<std::vector<std::string>> copied;
    while (sqlite3_step(statement) == SQLITE_ROW) {
      auto& row = copied.emplace_back();
      for (int c = 0; c < sqlite3_column_count(statement); ++c) {
        // SQLite converts numbers to text here, so each column is read the same way; a NULL column
        // gives a null pointer, stored below as an empty string.
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
        row.emplace_back(text ? text : "");
      }
    }
    sqlite3_finalize(statement);
    // A short read would look fast, so a wrong row count ends the benchmark instead of being
    // printed.
    if (copied.size() != rows) throw std::runtime_error("read " + std::to_string(copied.size()) + " rows");
  });
}

void print(const char* label, std::vector<double> direct, std::vector<double> plugin) {
  // The ratio is plugin over SQLite: medians of 30 and 20 ms print 1.50x, and a value above 1
  // means the plugin is slower.
  std::printf("%-52s %14s %14s %8.2fx\n", label, min_median(direct).c_str(), min_median(plugin).c_str(),
              median(plugin) / median(direct));
}

std::vector<Json> product_rows(int run, bool updated) {
  std::vector<Json> values;
  for (int i = 0; i < rows; ++i) {
    values.push_back(product_values(run, i));
    // Index 7 is sale_price in product_values. Only the price changes, so the upsert meets an
    // existing id and takes its update branch; row 0 goes from 150.25 to 170.5.
    if (updated) values.back()[7] = 170.5 + i % 83;
  }
  return values;
}

// As the page sends it: the query's text in the first entry, its position in the others.
Json batch_of(const char* sql, const std::vector<Json>& values) {
  Json batch = Json::array();
  // The batch is still empty while the first entry is built, so that one carries the SQL and the
  // rest carry 0: [sql, row0], [0, row1], and so on.
  for (const Json& row : values) batch.push_back(Json::array({batch.empty() ? Json(sql) : Json(0), row}));
  return batch;
}

}  // namespace

int main() {
  std::string pattern = (std::filesystem::temp_directory_path() / "velmar-bench-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so pattern holds the real folder name only after
  // this call.
  if (mkdtemp(pattern.data()) == nullptr) return 1;
  const std::filesystem::path dir = pattern;
  try {
    // Declared inside the try block so that the plugin is destroyed before either remove_all
    // deletes the folder, also when an exception ends the run.
    Bridge bridge(dir);
    bridge.call("load", {{"db", db_name}});
    // The schema goes through the plugin first, so the file and its tables exist before the direct
    // connection opens it.
    for (const char* statement : schema) bridge.sql("execute", statement, Json::array());

    // The plugin made the file WAL; this connection keeps that and the library's default synchronous, as it does.
    sqlite3* db = nullptr;
    check(db, sqlite3_open((dir / "bench.db").c_str(), &db));
    // The plugin uses the same file through its own connections, so a lock is waited for up to
    // five seconds before it counts as an error.
    sqlite3_busy_timeout(db, 5000);

    std::vector<double> direct_inserts, direct_upserts, direct_reads, plugin_inserts, plugin_batches, plugin_upserts,
        plugin_reads;
    for (int run = 0; run < runs; ++run) {
      // Both sets are built outside the clock and shared by the direct and the plugin writes,
      // which therefore store identical data.
      const auto inserted = product_rows(run, false);
      const auto updated = product_rows(run, true);
      // Each insert series starts from an empty table; without this the repeated ids would break
      // the primary key.
      check(db, sqlite3_exec(db, "DELETE FROM products", nullptr, nullptr, nullptr));
      // The order matters: the upserts need the rows just inserted, and the read expects exactly
      // that many.
      direct_inserts.push_back(direct_write(db, insert_product, inserted));
      direct_upserts.push_back(direct_write(db, upsert_product, updated));
      direct_reads.push_back(direct_read(db));

      check(db, sqlite3_exec(db, "DELETE FROM products", nullptr, nullptr, nullptr));
      plugin_inserts.push_back(time_ms([&] {
        const std::string transaction = "bench-" + std::to_string(run);
        bridge.sql("execute", "BEGIN IMMEDIATE", Json::array(), transaction.c_str());
        // One full call for each row: with BEGIN, COMMIT and close this makes 10,003 round trips
        // inside the clock, tied together by the transaction's name.
        for (const Json& row : inserted) bridge.sql("execute", insert_product, row, transaction.c_str());
        bridge.sql("execute", "COMMIT", Json::array(), transaction.c_str());
        bridge.call("close", {{"db", db_name}, {"transaction", transaction}});
      }));
      check(db, sqlite3_exec(db, "DELETE FROM products", nullptr, nullptr, nullptr));
      const auto batched = [&](const char* sql, const std::vector<Json>& values, const std::string& transaction) {
        // Assembling the batch is not timed, but writing it as text and parsing it inside the call
        // is.
        const Json batch = batch_of(sql, values);
        return time_ms([&] {
          bridge.sql("execute", "BEGIN IMMEDIATE", Json::array(), transaction.c_str());
          bridge.call("execute", {{"db", db_name}, {"batch", batch}, {"transaction", transaction}});
          bridge.sql("execute", "COMMIT", Json::array(), transaction.c_str());
          bridge.call("close", {{"db", db_name}, {"transaction", transaction}});
        });
      };
      plugin_batches.push_back(batched(insert_product, inserted, "bench-batch-" + std::to_string(run)));
      // Must follow the batched insert, whose rows it updates; the plugin's read below then finds
      // the same 10,000 rows.
      plugin_upserts.push_back(batched(upsert_product, updated, "bench-upsert-" + std::to_string(run)));
      std::string answer;
      plugin_reads.push_back(time_ms([&] {
        answer = bridge.call_text("select", Bridge::sql_args(select_products, Json::array({business})));
      }));
      // Parsed after the clock stopped, only to prove that the timed answer was complete.
      if (Json::parse(answer)["rows"].size() != rows) throw std::runtime_error("the plugin read too few rows");
    }
    sqlite3_close(db);

    // Where the plugin's time goes: the same read on one connection, without threads or the bridge.
    velmar::sql::Connection connection(dir / "bench.db");
    std::vector<double> connection_reads;
    for (int run = 0; run < runs; ++run) {
      connection_reads.push_back(time_ms([&] { connection.select(select_products, Json::array({business})); }));
    }

    std::printf("%d rows, min/median of %d runs, milliseconds; SQLite's C API on the same file (WAL, default "
                "synchronous), prepared statements\n",
                rows, runs);
    std::printf("%-52s %14s %14s %9s\n", "", "SQLite", "plugin", "ratio");
    print("insert 10,000 products in one transaction, 1 row/call", direct_inserts, plugin_inserts);
    print("  the same through one batch call", direct_inserts, plugin_batches);
    print("10,000 sync-like upserts through one batch call", direct_upserts, plugin_upserts);
    print("read 10,000 products to the answer's JSON text", direct_reads, plugin_reads);
    std::vector<double> round_trips;
    for (int run = 0; run < runs; ++run) {
      // Milliseconds for 1000 calls, divided by 1000 calls and multiplied by 1000 microseconds: a
      // loop of 25 ms means 25 microseconds a call.
      round_trips.push_back(time_ms([&] {
                              for (int i = 0; i < 1000; ++i)
                                bridge.sql("select", "SELECT 1", Json::array(), "bench-trip");
                            }) /
                            1000 * 1000);
    }
    std::printf("where the plugin's time goes:\n");
    std::printf("  one call of SELECT 1 in a transaction, there and back (thread hand-offs): %.1f us\n",
                median(round_trips));
    std::printf("  the read on one connection, no threads or bridge: %s ms\n", min_median(connection_reads).c_str());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench failed: %s\n", error.what());
    std::filesystem::remove_all(dir);
    return 1;
  }
  std::filesystem::remove_all(dir);
  return 0;
}
