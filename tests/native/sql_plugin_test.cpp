#include "plugins/sql/sql_plugin.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

#include "commands_test_support.h"

using velmar::Invoke;
using velmar::Json;
using velmar::testing::Answer;
using velmar::testing::RecordingReply;
using velmar::testing::TempDir;
using namespace std::chrono_literals;

namespace {

constexpr const char* db = "sqlite:velmar.db";

class SqlPlugin : public ::testing::Test {
 protected:
  TempDir dir;
  velmar::WorkerPool pool{4};
  velmar::PluginContext context{pool, [](const std::string&, const Json&) {}};
  velmar::sql::PoolLimits limits = test_limits();
  std::unique_ptr<velmar::Plugin> plugin;

  static velmar::sql::PoolLimits test_limits() {
    velmar::sql::PoolLimits limits;
    limits.acquire_timeout = 2s;
    limits.abandoned_transaction = 300ms;
    return limits;
  }

  void SetUp() override { start(); }
  void TearDown() override { plugin.reset(); }

  void start() {
    plugin = velmar::make_sql_plugin(context, dir.path() / "data", limits);
    ASSERT_TRUE(call("load", {{"db", db}}).resolved);
  }

  std::shared_ptr<RecordingReply> send(const std::string& command, Json args, const std::string& window = "main") {
    auto reply = std::make_shared<RecordingReply>();
    plugin->handle(command, Invoke{"plugin:sql|" + command, std::move(args), window, "velmar://localhost", reply});
    return reply;
  }

  Answer call(const std::string& command, Json args, const std::string& window = "main") {
    auto answer = send(command, std::move(args), window)->wait();
    EXPECT_TRUE(answer.has_value()) << command << " was not answered";
    return answer.value_or(Answer{});
  }

  Answer sql(const std::string& command, const std::string& query, Json values = Json::array(),
             std::optional<std::string> transaction = std::nullopt) {
    Json args = {{"db", db}, {"query", query}, {"values", std::move(values)}};
    if (transaction) args["transaction"] = *transaction;
    return call(command, std::move(args));
  }

  Json names() { return sql("select", "SELECT name FROM item ORDER BY rowid").value; }

  void make_items() { ASSERT_TRUE(sql("execute", "CREATE TABLE item (name TEXT NOT NULL)").resolved); }
};

TEST_F(SqlPlugin, LoadCreatesTheFileInTheDataFolderAndAnswersTheName) {
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "data" / "velmar.db"));
  const Answer again = call("load", {{"db", db}});
  EXPECT_TRUE(again.resolved);
  EXPECT_EQ(again.value, db);
}

TEST_F(SqlPlugin, LoadRefusesAnythingButAPlainName) {
  for (const char* refused : {"sqlite:../escape.db", "sqlite:/tmp/escape.db", "sqlite::memory:"}) {
    const Answer answer = call("load", {{"db", refused}});
    EXPECT_FALSE(answer.resolved) << refused;
    EXPECT_NE(answer.error.find("only a database name inside the application's data folder"), std::string::npos);
  }
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "escape.db"));
}

TEST_F(SqlPlugin, LoadWithoutADataFolderFailsClearly) {
  plugin = velmar::make_sql_plugin(context, std::nullopt, limits);
  const Answer answer = call("load", {{"db", db}});
  EXPECT_FALSE(answer.resolved);
  EXPECT_NE(answer.error.find("data folder is unknown"), std::string::npos);
}

TEST_F(SqlPlugin, ExecuteAndSelectAnswerTheirFormsOffTheCallingThread) {
  make_items();
  const Answer inserted = sql("execute", "INSERT INTO item (name) VALUES (?), (?)", {"a", "b"});
  EXPECT_EQ(inserted.value, Json::array({2, 2}));
  EXPECT_NE(inserted.thread, std::this_thread::get_id());
  EXPECT_EQ(names(), Json::parse(R"([{"name":"a"},{"name":"b"}])"));
  // Values may be left out; an unloaded database and a failing statement reject with their message.
  EXPECT_TRUE(call("select", {{"db", db}, {"query", "SELECT 1"}}).resolved);
  EXPECT_EQ(call("select", {{"db", "sqlite:other.db"}, {"query", "SELECT 1"}}).error,
            "database sqlite:other.db is not loaded");
  EXPECT_EQ(sql("execute", "INSERT INTO item (name) VALUES (NULL)").error, "NOT NULL constraint failed: item.name");
  EXPECT_EQ(sql("execute", "ATTACH DATABASE 'x.db' AS x").error, "not authorized");
  EXPECT_FALSE(call("select", {{"db", db}, {"query", "SELECT ?"}, {"values", "a"}}).resolved);
}

TEST_F(SqlPlugin, AHeldTransactionKeepsItsStatementsToItselfUntilReleased) {
  make_items();
  ASSERT_TRUE(sql("execute", "BEGIN IMMEDIATE", {}, "t1").resolved);
  ASSERT_TRUE(sql("execute", "INSERT INTO item (name) VALUES ('inside')", {}, "t1").resolved);
  EXPECT_EQ(sql("select", "SELECT name FROM item", {}, "t1").value, Json::parse(R"([{"name":"inside"}])"));
  // Other statements do not see the uncommitted row, and a write waits for the commit.
  EXPECT_EQ(names(), Json::array());
  auto outside = send("execute", {{"db", db}, {"query", "INSERT INTO item (name) VALUES ('outside')"}});
  std::this_thread::sleep_for(200ms);
  EXPECT_FALSE(outside->current().has_value());
  ASSERT_TRUE(sql("execute", "COMMIT", {}, "t1").resolved);
  ASSERT_TRUE(outside->wait().value().resolved);
  EXPECT_EQ(names(), Json::parse(R"([{"name":"inside"},{"name":"outside"}])"));
  EXPECT_TRUE(call("close", {{"db", db}, {"transaction", "t1"}}).resolved);
  EXPECT_EQ(sql("select", "SELECT 1 AS one", {}, "t1").error, "the transaction t1 has already ended");
}

TEST_F(SqlPlugin, ConnectionSettingsOfAHeldTransactionStayOnItsConnection) {
  ASSERT_TRUE(sql("execute", "CREATE TABLE parent (id INTEGER PRIMARY KEY)").resolved);
  ASSERT_TRUE(sql("execute", "CREATE TABLE child (parent_id INTEGER REFERENCES parent(id))").resolved);
  ASSERT_TRUE(sql("execute", "PRAGMA foreign_keys = OFF", {}, "restore").resolved);
  ASSERT_TRUE(sql("execute", "INSERT INTO child VALUES (7)", {}, "restore").resolved);
  EXPECT_EQ(sql("execute", "INSERT INTO child VALUES (8)").error, "FOREIGN KEY constraint failed");
  ASSERT_TRUE(call("close", {{"db", db}, {"transaction", "restore"}}).resolved);
  // The connection went back to the pool with foreign keys on again, whichever connection serves next.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(sql("select", "PRAGMA foreign_keys").value, Json::parse(R"([{"foreign_keys":1}])"));
  }
}

TEST_F(SqlPlugin, ReleasingRollsBackWhatTheTransactionLeftOpen) {
  make_items();
  ASSERT_TRUE(sql("execute", "BEGIN IMMEDIATE", {}, "t").resolved);
  ASSERT_TRUE(sql("execute", "INSERT INTO item (name) VALUES ('lost')", {}, "t").resolved);
  ASSERT_TRUE(call("close", {{"db", db}, {"transaction", "t"}}).resolved);
  EXPECT_EQ(names(), Json::array());
  EXPECT_TRUE(sql("execute", "INSERT INTO item (name) VALUES ('next')").resolved);
}

TEST_F(SqlPlugin, AnAbandonedTransactionIsRolledBackAndItsIdRefused) {
  make_items();
  ASSERT_TRUE(sql("execute", "BEGIN IMMEDIATE", {}, "t").resolved);
  ASSERT_TRUE(sql("execute", "INSERT INTO item (name) VALUES ('abandoned')", {}, "t").resolved);
  std::this_thread::sleep_for(limits.abandoned_transaction + 100ms);
  EXPECT_TRUE(sql("execute", "INSERT INTO item (name) VALUES ('later')").resolved);
  EXPECT_EQ(names(), Json::parse(R"([{"name":"later"}])"));
  EXPECT_FALSE(sql("execute", "COMMIT", {}, "t").resolved);
}

TEST_F(SqlPlugin, LoadingAgainFromTheSameWindowReleasesWhatItsOldPageHeld) {
  make_items();
  ASSERT_TRUE(sql("execute", "BEGIN IMMEDIATE", {}, "t").resolved);
  ASSERT_TRUE(sql("execute", "INSERT INTO item (name) VALUES ('old page')", {}, "t").resolved);
  ASSERT_TRUE(call("load", {{"db", db}}, "other-window").resolved);
  EXPECT_EQ(sql("select", "SELECT 1 AS one", {}, "t").value, Json::parse(R"([{"one":1}])"));
  ASSERT_TRUE(call("load", {{"db", db}}).resolved);
  EXPECT_FALSE(sql("select", "SELECT 1 AS one", {}, "t").resolved);
  EXPECT_TRUE(sql("execute", "INSERT INTO item (name) VALUES ('new page')").resolved);
  EXPECT_EQ(names(), Json::parse(R"([{"name":"new page"}])"));
}

TEST_F(SqlPlugin, StatementsOfOneTransactionRunInTheOrderTheyArrived) {
  make_items();
  ASSERT_TRUE(sql("execute", "BEGIN", {}, "t").resolved);
  std::vector<std::shared_ptr<RecordingReply>> replies;
  for (int i = 0; i < 50; ++i) {
    replies.push_back(send("execute", {{"db", db},
                                       {"query", "INSERT INTO item (name) VALUES (?)"},
                                       {"values", {std::to_string(i)}},
                                       {"transaction", "t"}}));
  }
  for (auto& reply : replies) ASSERT_TRUE(reply->wait().value().resolved);
  ASSERT_TRUE(sql("execute", "COMMIT", {}, "t").resolved);
  const Json rows = names();
  ASSERT_EQ(rows.size(), 50u);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(rows[i]["name"], std::to_string(i));
}

TEST_F(SqlPlugin, AStatementWaitsForAFreeConnectionUpToTheAcquireTimeOut) {
  limits.max_connections = 1;
  limits.acquire_timeout = 200ms;
  start();
  ASSERT_TRUE(sql("execute", "BEGIN", {}, "t").resolved);
  EXPECT_EQ(sql("select", "SELECT 1").error, "timed out waiting for a free database connection");
  ASSERT_TRUE(call("close", {{"db", db}, {"transaction", "t"}}).resolved);
  EXPECT_TRUE(sql("select", "SELECT 1").resolved);
}

TEST_F(SqlPlugin, CloseForgetsTheDatabaseUntilItIsLoadedAgain) {
  EXPECT_EQ(call("close", {{"db", db}}).value, true);
  EXPECT_EQ(sql("select", "SELECT 1").error, "database sqlite:velmar.db is not loaded");
  ASSERT_TRUE(call("load", {{"db", db}}).resolved);
  EXPECT_TRUE(sql("select", "SELECT 1").resolved);
}

}  // namespace

TEST_F(SqlPlugin, SelectedRowsListTheirColumnsInTheQuerysOrder) {
  const Answer row = sql("select", "SELECT 1 AS zeta, 2 AS alpha, 3 AS mid");
  ASSERT_TRUE(row.resolved);
  EXPECT_EQ(row.value.dump(), R"([{"zeta":1,"alpha":2,"mid":3}])");
}
