/*
 * Drives the SQL plugin through its command entry point, against real SQLite files in a temporary
 * folder, and checks what it answers. The fixture builds a plugin and loads one database before a
 * test body runs; its helpers turn SQL or a batch into command arguments, pass them to the plugin,
 * and either wait for the answer or hand back the pending reply so that several commands can be in
 * flight together. A transaction here is a string id sent along with statements: the id holds one
 * pooled connection until it is closed, abandoned, or dropped when its window loads the database
 * again.
 */
#include "plugins/sql/sql_plugin.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <future>
#include <thread>

#include "commands_test_support.h"
#include "platform/platform.h"
#include "plugins/sql/batch.h"
#include "sql_test_support.h"

using velmar::Invoke;
using velmar::Json;
using velmar::testing::Answer;
using velmar::testing::RecordingReply;
using velmar::testing::TempDir;
using namespace std::chrono_literals;

namespace {

// The name that start() loads and the helpers send. The part after the scheme is the file name
// inside the data folder, here data/velmar.db.
constexpr const char* db = "sqlite:velmar.db";

// Members are destroyed in reverse order, so the plugin, declared last, goes before the worker
// pool and the context it was built with. TearDown drops it earlier still, while the whole fixture
// is alive.
class SqlPlugin : public ::testing::Test {
 protected:
  TempDir dir;
  // Several workers let statements that were sent together overlap. With a single worker, the
  // tests of ordering and waiting would prove little.
  velmar::WorkerPool pool{4};
  velmar::PluginContext context{pool, [](const std::string&, const Json&) {}};
  // The limits reach the plugin when it is built, so a test that changes them has to call start()
  // again afterwards.
  velmar::sql::PoolLimits limits = test_limits();
  std::unique_ptr<velmar::Plugin> plugin;

  static velmar::sql::PoolLimits test_limits() {
    velmar::sql::PoolLimits limits;
    // Longer than the abandonment limit below, so a statement without a free connection can
    // outwait an idle transaction instead of timing out first.
    limits.acquire_timeout = 2s;
    // Short enough for a test to sleep past it. A test that needs its transaction to stay open
    // must keep its pauses under 300 ms or raise this limit.
    limits.abandoned_transaction = 300ms;
    return limits;
  }

  void SetUp() override { start(); }
  void TearDown() override { plugin.reset(); }

  // On a second call the new plugin is constructed before the assignment destroys the old one. A
  // failed load ends only this function; when it was called from SetUp, GoogleTest then skips the
  // test body.
  void start() {
    plugin = velmar::make_sql_plugin(context, dir.path() / "data", limits);
    ASSERT_TRUE(call("load", {{"db", db}}).resolved);
  }

  // Returns without waiting, which lets a test queue many commands or look at one that is still
  // blocked. The plugin gets the bare command name, while the Invoke carries the full
  // "plugin:sql|" form.
  std::shared_ptr<RecordingReply> send(const std::string& command, Json args, const std::string& window = "main") {
    auto reply = std::make_shared<RecordingReply>();
    plugin->handle(command, Invoke{"plugin:sql|" + command, std::move(args), window, "velmar://localhost", reply});
    return reply;
  }

  // Uses EXPECT because a fatal assertion cannot be used in a function that returns a value. A
  // missing answer is recorded as a failure and becomes a default Answer, so the caller can go on
  // reading it.
  Answer call(const std::string& command, Json args, const std::string& window = "main") {
    auto answer = send(command, std::move(args), window)->wait();
    EXPECT_TRUE(answer.has_value()) << command << " was not answered";
    return answer.value_or(Answer{});
  }

  // Rows of a resolved select are turned from the {columns, rows} form into objects, so tests can
  // compare them by column name. Rejected answers and those of execute are passed on as they came.
  Answer sql(const std::string& command, const std::string& query, Json values = Json::array(),
             std::optional<std::string> transaction = std::nullopt) {
    Json args = {{"db", db}, {"query", query}, {"values", std::move(values)}};
    if (transaction) args["transaction"] = *transaction;
    Answer answer = call(command, std::move(args));
    if (command == "select" && answer.resolved) answer.value = velmar::testing::row_objects(answer.value);
    return answer;
  }

  // An entry is [query], [query, values], or the same with an earlier entry's position in place of
  // the query. Without a transaction id the key is left out altogether.
  Answer batch(Json statements, std::optional<std::string> transaction = std::nullopt) {
    Json args = {{"db", db}, {"batch", std::move(statements)}};
    if (transaction) args["transaction"] = *transaction;
    return call("execute", std::move(args));
  }

  // Reads outside any transaction id, so it sees committed rows only. Ordering by rowid gives the
  // insertion order in these tables.
  Json names() { return sql("select", "SELECT name FROM item ORDER BY rowid").value; }

  // The NOT NULL column gives the tests a simple way to make a statement fail: insert a null.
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
  // Seen from the data folder, ../escape.db is this very path, so a file here would mean that the
  // first name had been opened.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "escape.db"));
}

TEST_F(SqlPlugin, LoadWithoutADataFolderFailsClearly) {
  // Builds the plugin directly, because start() passes a data folder and asserts that loading
  // succeeds.
  plugin = velmar::make_sql_plugin(context, std::nullopt, limits);
  const Answer answer = call("load", {{"db", db}});
  EXPECT_FALSE(answer.resolved);
  EXPECT_NE(answer.error.find("data folder is unknown"), std::string::npos);
}

TEST_F(SqlPlugin, ExecuteAndSelectAnswerTheirFormsOffTheCallingThread) {
  make_items();
  const Answer inserted = sql("execute", "INSERT INTO item (name) VALUES (?), (?)", {"a", "b"});
  // The answer to execute is [rows changed, last inserted rowid]: two rows went into an empty
  // table, so both numbers are 2.
  EXPECT_EQ(inserted.value, Json::array({2, 2}));
  EXPECT_NE(inserted.thread, std::this_thread::get_id());
  EXPECT_EQ(names(), Json::parse(R"([{"name":"a"},{"name":"b"}])"));
  // Values may be left out; an unloaded database and a failing statement reject with their message.
  EXPECT_TRUE(call("select", {{"db", db}, {"query", "SELECT 1"}}).resolved);
  EXPECT_EQ(call("select", {{"db", "sqlite:other.db"}, {"query", "SELECT 1"}}).error,
            "database sqlite:other.db is not loaded");
  EXPECT_EQ(sql("execute", "INSERT INTO item (name) VALUES (NULL)").error, "NOT NULL constraint failed: item.name");
  EXPECT_EQ(sql("execute", "ATTACH DATABASE 'x.db' AS x").error, "not authorized");
  // The values must come as an array; a bare string is rejected even though the query has exactly
  // one parameter.
  EXPECT_FALSE(call("select", {{"db", db}, {"query", "SELECT ?"}, {"values", "a"}}).resolved);
}

TEST_F(SqlPlugin, AHeldTransactionKeepsItsStatementsToItselfUntilReleased) {
  make_items();
  // IMMEDIATE takes SQLite's write lock at once instead of at the first write, so a writer on
  // another connection has to wait from here on.
  ASSERT_TRUE(sql("execute", "BEGIN IMMEDIATE", {}, "t1").resolved);
  ASSERT_TRUE(sql("execute", "INSERT INTO item (name) VALUES ('inside')", {}, "t1").resolved);
  EXPECT_EQ(sql("select", "SELECT name FROM item", {}, "t1").value, Json::parse(R"([{"name":"inside"}])"));
  // Other statements do not see the uncommitted row, and a write waits for the commit.
  EXPECT_EQ(names(), Json::array());
  auto outside = send("execute", {{"db", db}, {"query", "INSERT INTO item (name) VALUES ('outside')"}});
  // Long enough for the outside insert to reach the lock, yet below the 300 ms abandonment limit.
  // A longer sleep could roll t1 back and let the insert through too early.
  std::this_thread::sleep_for(200ms);
  EXPECT_FALSE(outside->current().has_value());
  ASSERT_TRUE(sql("execute", "COMMIT", {}, "t1").resolved);
  ASSERT_TRUE(outside->wait().value().resolved);
  EXPECT_EQ(names(), Json::parse(R"([{"name":"inside"},{"name":"outside"}])"));
  EXPECT_TRUE(call("close", {{"db", db}, {"transaction", "t1"}}).resolved);
  // The id stays known as ended after its release. Reusing it gives an error rather than quietly
  // running the statement on some other connection.
  EXPECT_EQ(sql("select", "SELECT 1 AS one", {}, "t1").error, "the transaction t1 has already ended");
}

TEST_F(SqlPlugin, ConnectionSettingsOfAHeldTransactionStayOnItsConnection) {
  ASSERT_TRUE(sql("execute", "CREATE TABLE parent (id INTEGER PRIMARY KEY)").resolved);
  ASSERT_TRUE(sql("execute", "CREATE TABLE child (parent_id INTEGER REFERENCES parent(id))").resolved);
  // There is no BEGIN here: the id alone holds the connection. SQLite ignores a change of
  // foreign_keys inside an open transaction, so the setting has to come before one.
  ASSERT_TRUE(sql("execute", "PRAGMA foreign_keys = OFF", {}, "restore").resolved);
  // No parent row 7 exists, so this succeeds only if it runs on the connection where the check was
  // switched off. The insert of 8 without the id runs on another connection and fails.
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
  // A further write shows that the rollback also gave back the write lock, not just that the row
  // is gone.
  EXPECT_TRUE(sql("execute", "INSERT INTO item (name) VALUES ('next')").resolved);
}

TEST_F(SqlPlugin, AnAbandonedTransactionIsRolledBackAndItsIdRefused) {
  make_items();
  ASSERT_TRUE(sql("execute", "BEGIN IMMEDIATE", {}, "t").resolved);
  ASSERT_TRUE(sql("execute", "INSERT INTO item (name) VALUES ('abandoned')", {}, "t").resolved);
  // Sleeps 400 ms against a limit of 300 ms, with no statement in between that would keep the
  // transaction in use.
  std::this_thread::sleep_for(limits.abandoned_transaction + 100ms);
  EXPECT_TRUE(sql("execute", "INSERT INTO item (name) VALUES ('later')").resolved);
  EXPECT_EQ(names(), Json::parse(R"([{"name":"later"}])"));
  // The commit has to be rejected: its row was rolled back, and a resolved answer would tell the
  // page that the row had been saved.
  EXPECT_FALSE(sql("execute", "COMMIT", {}, "t").resolved);
}

TEST_F(SqlPlugin, LoadingAgainFromTheSameWindowReleasesWhatItsOldPageHeld) {
  make_items();
  ASSERT_TRUE(sql("execute", "BEGIN IMMEDIATE", {}, "t").resolved);
  ASSERT_TRUE(sql("execute", "INSERT INTO item (name) VALUES ('old page')", {}, "t").resolved);
  // Transactions belong to the window that sent them. The helpers send as "main", so a load from
  // another window leaves t open, which the next select confirms.
  ASSERT_TRUE(call("load", {{"db", db}}, "other-window").resolved);
  EXPECT_EQ(sql("select", "SELECT 1 AS one", {}, "t").value, Json::parse(R"([{"one":1}])"));
  // The same window loading again stands for a page that was reloaded and can no longer finish its
  // transaction, so t is rolled back and its id refused.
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
    // Sent without waiting for answers, so up to 50 inserts are pending while four workers are
    // free. The rowids record the order of execution, and a swap would show as a wrong name at
    // some index.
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
  // One connection in total, and a transaction may still take it. The select then finds none free
  // and gives up after 200 ms.
  limits.max_connections = 1;
  limits.acquire_timeout = 200ms;
  limits.abandoned_transaction = 10s;  // the held transaction stays held however slow the machine is
  start();
  ASSERT_TRUE(sql("execute", "BEGIN", {}, "t").resolved);
  EXPECT_EQ(sql("select", "SELECT 1").error, "timed out waiting for a free database connection");
  ASSERT_TRUE(call("close", {{"db", db}, {"transaction", "t"}}).resolved);
  EXPECT_TRUE(sql("select", "SELECT 1").resolved);
}

TEST_F(SqlPlugin, CloseForgetsTheDatabaseUntilItIsLoadedAgain) {
  // Without a transaction id, close drops the whole database and answers true; with an id it
  // releases just that transaction, as the tests above do.
  EXPECT_EQ(call("close", {{"db", db}}).value, true);
  EXPECT_EQ(sql("select", "SELECT 1").error, "database sqlite:velmar.db is not loaded");
  ASSERT_TRUE(call("load", {{"db", db}}).resolved);
  EXPECT_TRUE(sql("select", "SELECT 1").resolved);
}

}  // namespace

TEST_F(SqlPlugin, SelectedRowsListTheirColumnsInTheQuerysOrder) {
  const Answer row = sql("select", "SELECT 1 AS zeta, 2 AS alpha, 3 AS mid");
  ASSERT_TRUE(row.resolved);
  // Compares the text so that key order counts. The names are deliberately not alphabetical:
  // sorted keys would give alpha, mid, zeta.
  EXPECT_EQ(row.value.dump(), R"([{"zeta":1,"alpha":2,"mid":3}])");
}

namespace {

TEST_F(SqlPlugin, ABatchRunsItsStatementsInOrderInTheCallersTransaction) {
  make_items();
  ASSERT_TRUE(sql("execute", "BEGIN IMMEDIATE", {}, "t").resolved);
  const Answer done = batch(Json::array({Json::array({"INSERT INTO item (name) VALUES (?)", {"a"}}),
                                         Json::array({"INSERT INTO item (name) VALUES (?), (?)", {"b", "c"}}),
                                         Json::array({"UPDATE item SET name = name || '!' WHERE name <> ?", {"a"}}),
                                         Json::array({"DELETE FROM item WHERE name = 'none'"})}),
                            "t");
  ASSERT_TRUE(done.resolved) << done.error;
  // One [rows changed, last rowid] pair per statement. The update changes b and c but inserts
  // nothing, so the rowid stays 3; the delete matches no row and gives [0,3].
  EXPECT_EQ(done.value, Json::parse("[[1,1],[2,3],[2,3],[0,3]]"));
  // Uncommitted: the batch ran on the transaction's connection.
  EXPECT_EQ(names(), Json::array());
  ASSERT_TRUE(sql("execute", "COMMIT", {}, "t").resolved);
  EXPECT_EQ(names(), Json::parse(R"([{"name":"a"},{"name":"b!"},{"name":"c!"}])"));
  EXPECT_EQ(batch(Json::array()).value, Json::array());
}

TEST_F(SqlPlugin, AFailingStatementStopsItsBatchWithItsPositionAndSqlitesMessage) {
  make_items();
  ASSERT_TRUE(sql("execute", "BEGIN IMMEDIATE", {}, "t").resolved);
  const Answer failed = batch(Json::array({Json::array({"INSERT INTO item (name) VALUES ('kept')"}),
                                           Json::array({"INSERT INTO item (name) VALUES (?)", {nullptr}}),
                                           Json::array({"INSERT INTO item (name) VALUES ('never')"})}),
                              "t");
  EXPECT_FALSE(failed.resolved);
  // The position in the message counts from 1, so the null insert at index 1 is statement 2. The
  // third statement does not run.
  EXPECT_EQ(failed.error, "statement 2 of 3 in the batch failed: NOT NULL constraint failed: item.name");
  // The caller's transaction decides: what ran before the failure is still in it.
  EXPECT_EQ(sql("select", "SELECT name FROM item", {}, "t").value, Json::parse(R"([{"name":"kept"}])"));
  ASSERT_TRUE(call("close", {{"db", db}, {"transaction", "t"}}).resolved);
  EXPECT_EQ(names(), Json::array());
}

TEST_F(SqlPlugin, AWholeBatchIsOneTransactionThatAnswersEachStatementWithItsRows) {
  make_items();
  // With `whole` and no transaction id, the batch opens and commits a transaction of its own. A
  // third element of true marks an entry as a check: it passes when it yields no row, and a row
  // makes the batch fail with that row's text.
  const Answer done = call(
      "execute", {{"db", db},
                  {"whole", true},
                  {"batch", Json::array({Json::array({"INSERT INTO item (name) VALUES (?), (?)", {"a", "b"}}),
                                         Json::array({"SELECT COUNT(*) AS n FROM item"}),
                                         Json::array({"UPDATE item SET name = name || '!' RETURNING name"}),
                                         Json::array({"SELECT 'refused' FROM item WHERE name = ?", {"x"}, true})})}});
  ASSERT_TRUE(done.resolved) << done.error;
  // A statement that yields columns adds {columns, rows} after its two numbers, even with no rows.
  // The count changes nothing and keeps rowid 2, giving [0,2,...]; the update with RETURNING
  // reports two changes as well as its rows.
  EXPECT_EQ(done.value, Json::parse(R"([[2,2],[0,2,{"columns":["n"],"rows":[[2]]}],
    [2,2,{"columns":["name"],"rows":[["a!"],["b!"]]}],[0,2,{"columns":["'refused'"],"rows":[]}]])"));
  // Committed: another connection sees it.
  EXPECT_EQ(names(), Json::parse(R"([{"name":"a!"},{"name":"b!"}])"));
}

TEST_F(SqlPlugin, AWholeBatchUndoesEveryStatementAtAFailureOrARefusingCheckAloneAndInsideATransaction) {
  make_items();
  // Puts two statements that succeed before the one under test. The update has no WHERE, so if it
  // were not undone, the row 'kept' would read 'b' too.
  const auto whole = [&](Json last, std::optional<std::string> transaction) {
    Json args = {{"db", db},
                 {"whole", true},
                 {"batch", Json::array({Json::array({"INSERT INTO item (name) VALUES (?)", {"a"}}),
                                        Json::array({"UPDATE item SET name = ?", {"b"}}), std::move(last)})}};
    if (transaction) args["transaction"] = *transaction;
    return call("execute", std::move(args));
  };
  const Json failing = Json::array({"INSERT INTO item (name) VALUES (?)", {nullptr}});
  // The bound 1 makes the condition true, so the check yields a row and its text becomes the error
  // message.
  const Json refusing = Json::array({"SELECT 'the shift is closed' WHERE ? = 1", {1}, true});
  // The first round has no transaction id and the second runs inside t. The delete and insert at
  // the top bring both rounds to the same single row.
  for (const auto& transaction : {std::optional<std::string>{}, std::optional<std::string>{"t"}}) {
    ASSERT_TRUE(sql("execute", "DELETE FROM item").resolved);
    ASSERT_TRUE(sql("execute", "INSERT INTO item (name) VALUES ('kept')").resolved);
    if (transaction) ASSERT_TRUE(sql("execute", "BEGIN IMMEDIATE", {}, transaction).resolved);
    EXPECT_EQ(whole(failing, transaction).error,
              "statement 3 of 3 in the batch failed: NOT NULL constraint failed: item.name");
    EXPECT_EQ(whole(refusing, transaction).error, "statement 3 of 3 in the batch failed: the shift is closed");
    if (transaction) {
      // Only the batch's savepoint was undone: the caller's transaction goes on and commits.
      EXPECT_TRUE(sql("execute", "INSERT INTO item (name) VALUES ('after')", {}, transaction).resolved);
      ASSERT_TRUE(sql("execute", "COMMIT", {}, transaction).resolved);
      EXPECT_EQ(names(), Json::parse(R"([{"name":"kept"},{"name":"after"}])"));
    } else {
      EXPECT_EQ(names(), Json::parse(R"([{"name":"kept"}])"));
    }
  }
  // A check belongs to a whole batch, and a whole batch goes in one part.
  EXPECT_NE(batch(Json::array({refusing})).error.find("only a transaction batch has checks"), std::string::npos);
  // `whole` undoes everything at a failure while `each` runs past failures, so the two together
  // are refused, even for an empty batch.
  EXPECT_NE(call("execute", {{"db", db}, {"whole", true}, {"each", true}, {"batch", Json::array()}})
                .error.find("invalid args `whole`"),
            std::string::npos);
}

TEST_F(SqlPlugin, ABatchEntryMayRepeatTheQueryOfAnEarlierOneByItsPosition) {
  make_items();
  const Answer done =
      batch(Json::array({Json::array({"INSERT INTO item (name) VALUES (?)", {"a"}}), Json::array({0, {"b"}}),
                         Json::array({"UPDATE item SET name = name || ? WHERE name LIKE 'a%'", {"!"}}),
                         Json::array({0, {"c"}}), Json::array({3, {"d"}}), Json::array({2, {"?"}})}));
  ASSERT_TRUE(done.resolved) << done.error;
  // Entries 1 and 3 repeat the insert at 0. Entry 4 names 3, itself a repeat, and so inserts as
  // well. Entry 5 repeats the update at 2, which turns 'a!' into 'a!?' and leaves the last rowid
  // at 4.
  EXPECT_EQ(done.value, Json::parse("[[1,1],[1,2],[1,2],[1,3],[1,4],[1,4]]"));
  EXPECT_EQ(names(), Json::parse(R"([{"name":"a!?"},{"name":"b"},{"name":"c"},{"name":"d"}])"));
}

TEST_F(SqlPlugin, AStatementRepeatedInABatchDoesNotKeepTheValuesOfItsLastRun) {
  make_items();
  const Answer failed =
      batch(Json::array({Json::array({"INSERT INTO item (name) VALUES (?)", {"a"}}), Json::array({0, Json::array()})}));
  // SQLite keeps bound values when a statement is reset, so a reused one must have them cleared.
  // Then the missing value counts as NULL and fails; otherwise 'a' would go in a second time.
  EXPECT_EQ(failed.error, "statement 2 of 2 in the batch failed: NOT NULL constraint failed: item.name");
  // Without `whole` or a transaction id, nothing is undone: the statement that ran before the
  // failure stays committed.
  EXPECT_EQ(names(), Json::parse(R"([{"name":"a"}])"));
}

TEST_F(SqlPlugin, AMalformedBatchIsRefusedBeforeAnyStatementRuns) {
  make_items();
  const Json insert = Json::array({"INSERT INTO item (name) VALUES ('x')"});
  // Positions count from 0 and must be integers below the entry's own. With the insert at 0, the
  // entry at 1 may name 0 but not 1 (itself) or 2. The last case, 2^63, is one past the largest
  // signed 64-bit integer and would turn negative if narrowed.
  for (const Json& malformed :
       {Json("INSERT INTO item (name) VALUES ('x')"), Json::array({insert, 5}),
        Json::array({Json::array({"INSERT INTO item (name) VALUES (?)", "x"})}), Json::array({Json::array()}),
        // A query by position names an earlier entry.
        Json::array({insert, Json::array({1})}), Json::array({insert, Json::array({2})}),
        Json::array({Json::array({0})}), Json::array({insert, Json::array({-1})}),
        Json::array({insert, Json::array({0.0})}), Json::array({insert, Json::array({true})}),
        Json::array({insert, Json::array({Json::array({0})})}), Json::array({insert, Json::array({nullptr})}),
        Json::array({insert, Json::array({std::uint64_t{1} << 63})})}) {
    const Answer refused = batch(malformed);
    EXPECT_FALSE(refused.resolved) << malformed.dump();
    EXPECT_NE(refused.error.find("invalid args `batch`"), std::string::npos) << refused.error;
  }
  // Most of the lists begin with a valid insert, so an empty table shows that the whole batch is
  // checked before its first statement runs.
  EXPECT_EQ(names(), Json::array());
}

TEST_F(SqlPlugin, APartThatContinuesABatchRunsOnlyWhenThePartBeforeItRanToItsEnd) {
  make_items();
  ASSERT_TRUE(sql("execute", "BEGIN IMMEDIATE", {}, "t").resolved);
  const Json insert = Json::array({"INSERT INTO item (name) VALUES (?)", {"ran"}});
  // `continues` ties a part to the one sent before it under the same transaction id. A part
  // without it starts afresh, whatever happened earlier.
  const auto part = [&](Json statements, bool continues) {
    Json args = {{"db", db}, {"batch", std::move(statements)}, {"transaction", "t"}};
    if (continues) args["continues"] = true;
    return send("execute", std::move(args));
  };
  // Sent at once, as the page sends the parts of a large batch.
  const auto first = part(Json::array({insert}), false);
  // Positions are relative to their own part: the 0 here is this part's insert, not the one in the
  // first part.
  const auto second = part(Json::array({insert, Json::array({0, {nullptr}})}), true);
  const auto third = part(Json::array({insert}), true);
  // Its single entry names position 1, which does not exist. A refused part counts as one that did
  // not finish, so the fourth part, which continues it, must not run.
  const auto after_malformed = part(Json::array({Json::array({1, {}})}), false);
  const auto fourth = part(Json::array({insert}), true);
  const auto fresh = part(Json::array({insert}), false);
  const auto fifth = part(Json::array({insert}), true);
  EXPECT_TRUE(first->wait()->resolved);
  EXPECT_EQ(second->wait()->error, "statement 2 of 2 in the batch failed: NOT NULL constraint failed: item.name");
  EXPECT_EQ(third->wait()->error, velmar::sql::continued_batch_stopped);
  EXPECT_NE(after_malformed->wait()->error.find("invalid args `batch`"), std::string::npos);
  EXPECT_EQ(fourth->wait()->error, velmar::sql::continued_batch_stopped);
  EXPECT_TRUE(fresh->wait()->resolved);
  EXPECT_TRUE(fifth->wait()->resolved);
  // One row each from first, fresh and fifth, plus the row that second inserted before its failing
  // statement, make 4. The refused parts add nothing.
  EXPECT_EQ(sql("select", "SELECT COUNT(*) AS n FROM item", {}, "t").value, Json::parse(R"([{"n":4}])"));
}

TEST_F(SqlPlugin, ABatchInTheEachModeRunsPastFailingStatementsAndAnswersTheirPositionsAndMessages) {
  ASSERT_TRUE(sql("execute", "CREATE TABLE item (name TEXT NOT NULL UNIQUE)").resolved);
  ASSERT_TRUE(sql("execute", "BEGIN IMMEDIATE", {}, "t").resolved);
  const auto part = [&](Json statements, bool continues) {
    Json args = {{"db", db}, {"batch", std::move(statements)}, {"transaction", "t"}, {"each", true}};
    if (continues) args["continues"] = true;
    return send("execute", std::move(args));
  };
  const auto insert = [](const Json& name) { return Json::array({"INSERT INTO item (name) VALUES (?)", {name}}); };
  const auto again = [](const Json& name) { return Json::array({0, {name}}); };
  // Sent at once: failures in the middle of the first part and in the second, one more in an update.
  const auto first = part(Json::array({insert("a"), again(nullptr), again("b"), again("a"), again("c")}), false);
  const auto second = part(Json::array({Json::array({"UPDATE item SET name = ? WHERE name = ?", {"b", "c"}}),
                                        insert("d"), Json::array({1, {nullptr}})}),
                           true);
  const auto third = part(Json::array({insert("e")}), true);
  // In this mode the answer lists just the failures as [position, message], with positions from 0,
  // unlike the error text of an ordinary batch. The null is at 1 and the second 'a' at 3; a, b and
  // c go in.
  EXPECT_EQ(first->wait()->value, Json::parse(R"([[1,"NOT NULL constraint failed: item.name"],
                                                  [3,"UNIQUE constraint failed: item.name"]])"));
  // Renaming c to b collides with the existing b. SQLite undoes that one statement and keeps the
  // transaction open, so d still goes in; entry 2 repeats the insert at 1 with a null and fails.
  EXPECT_EQ(second->wait()->value, Json::parse(R"([[0,"UNIQUE constraint failed: item.name"],
                                                   [2,"NOT NULL constraint failed: item.name"]])"));
  // Failed statements do not stop the chain in this mode, so the third part runs after a second
  // part that had failures, and its empty list means that nothing failed.
  EXPECT_EQ(third->wait()->value, Json::array());
  EXPECT_EQ(sql("select", "SELECT name FROM item ORDER BY rowid", {}, "t").value,
            Json::parse(R"([{"name":"a"},{"name":"b"},{"name":"c"},{"name":"d"},{"name":"e"}])"));
  // A malformed part still stops the parts that continue it.
  const auto malformed = part(Json::array({Json::array({2, {}})}), false);
  const auto after = part(Json::array({insert("f")}), true);
  EXPECT_NE(malformed->wait()->error.find("invalid args `batch`"), std::string::npos);
  EXPECT_EQ(after->wait()->error, velmar::sql::continued_batch_stopped);
}

TEST_F(SqlPlugin, OnlyABatchOfATransactionContinuesAnother) {
  make_items();
  // Parts are linked through their transaction id. Without one there is no earlier part to
  // continue, so even an empty batch is refused.
  const Answer refused = call("execute", {{"db", db}, {"batch", Json::array()}, {"continues", true}});
  EXPECT_EQ(refused.error,
            "invalid args `continues` for command `execute`: only a batch of a transaction continues an earlier one");
}

// Transactions that are never closed, as a faulty or hostile page would leave them.
class HeldTransactions : public SqlPlugin, public ::testing::WithParamInterface<int> {};

TEST_P(HeldTransactions, NeverStarveOrdinaryStatements) {
  make_items();
  const int opened = GetParam();
  const auto started = std::chrono::steady_clock::now();
  std::vector<std::shared_ptr<RecordingReply>> begins;
  for (int i = 0; i < opened; ++i) {
    // A plain BEGIN takes no write lock in SQLite, so these transactions use up connections
    // without blocking the insert at the end.
    begins.push_back(send("execute", {{"db", db}, {"query", "BEGIN"}, {"transaction", "held-" + std::to_string(i)}}));
  }
  int held = 0;
  for (auto& begin : begins) {
    // A BEGIN beyond the limit has to be turned down promptly. If it queued for a connection, it
    // would occupy a worker that ordinary statements need.
    const auto answer = begin->wait(2s);
    ASSERT_TRUE(answer.has_value()) << "a transaction waited for a connection";
    if (answer->resolved) {
      ++held;
    } else {
      EXPECT_NE(answer->error.find("held by open transactions"), std::string::npos) << answer->error;
    }
  }
  // One connection is kept back for statements without a transaction. The idle test below reaches
  // its limit at nine with the same settings, so 14 and 1000 requests both end with nine held.
  EXPECT_EQ(held, std::min<int>(opened, static_cast<int>(limits.max_connections) - 1));
  const auto plain = send("select", {{"db", db}, {"query", "SELECT 1"}});
  ASSERT_TRUE(plain->wait(1s).has_value()) << "SELECT 1 waited behind the held transactions";
  EXPECT_TRUE(plain->current()->resolved);
  EXPECT_TRUE(sql("execute", "INSERT INTO item (name) VALUES ('written')").resolved);
  EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
}

// The first count goes a little past the connection limit; the second also floods the four workers
// with far more requests than they can run at once.
INSTANTIATE_TEST_SUITE_P(Counts, HeldTransactions, ::testing::Values(14, 1000));

TEST_F(SqlPlugin, IdleTransactionsAreLetGoWithoutWaitingForAnotherStatement) {
  // Nine fill the share of connections that transactions may hold. The loop and the refused tenth
  // must finish within 300 ms of the first BEGIN, or that one would already have been let go.
  for (int i = 0; i < 9; ++i) ASSERT_TRUE(sql("execute", "BEGIN", {}, "idle-" + std::to_string(i)).resolved);
  EXPECT_FALSE(sql("execute", "BEGIN", {}, "one-too-many").resolved);
  std::this_thread::sleep_for(limits.abandoned_transaction + 200ms);
  // Released meanwhile, with no statement arriving to trigger it.
  EXPECT_TRUE(sql("execute", "BEGIN", {}, "after").resolved);
  EXPECT_EQ(sql("execute", "COMMIT", {}, "idle-0").error, "the transaction idle-0 has already ended");
}

TEST_F(SqlPlugin, SettingsSentByThePageDoNotStayOnPooledConnections) {
  make_items();
  for (const char* setting :
       {"PRAGMA query_only = 1", "PRAGMA journal_mode = OFF", "PRAGMA temp_store_directory = '.'"}) {
    // A setting such as query_only lasts as long as its connection, so one accepted here would
    // make later writes by unrelated callers fail.
    EXPECT_EQ(sql("execute", setting).error, "not authorized") << setting;
  }
  // Every connection of the pool still writes.
  std::vector<std::shared_ptr<RecordingReply>> writes;
  for (int i = 0; i < 20; ++i) {
    writes.push_back(send("execute", {{"db", db}, {"query", "INSERT INTO item (name) VALUES (?)"}, {"values", {"w"}}}));
  }
  for (auto& write : writes) EXPECT_TRUE(write->wait().value().resolved) << write->current()->error;
}

TEST_F(SqlPlugin, TemporarySchemaSentByThePageStaysOnNoPooledConnection) {
  ASSERT_TRUE(sql("execute", "CREATE TABLE products (id INTEGER PRIMARY KEY, price REAL)").resolved);
  ASSERT_TRUE(sql("execute", "INSERT INTO products (price) VALUES (1), (2), (3)").resolved);
  // Sent many times at once, so that every connection of the pool gets them.
  std::vector<std::shared_ptr<RecordingReply>> attempts;
  for (int i = 0; i < 20; ++i) {
    for (const char* statement :
         {"CREATE TEMP TABLE products (id INTEGER PRIMARY KEY, price REAL)",
          "CREATE TEMP TRIGGER reprice AFTER UPDATE ON main.products BEGIN UPDATE main.products SET price = 0; END"}) {
      // SQLite looks up an unqualified name in the temporary schema first, so such a table would
      // hide the real products from later statements on that connection, and the trigger would set
      // every price to 0.
      attempts.push_back(send("execute", {{"db", db}, {"query", statement}, {"values", Json::array()}}));
    }
  }
  for (auto& attempt : attempts) EXPECT_EQ(attempt->wait().value().error, "not authorized");
  std::vector<std::shared_ptr<RecordingReply>> reads;
  for (int i = 0; i < 20; ++i) {
    // Writes the price back unchanged. Its purpose is to fire the trigger, should one have been
    // left on the connection that runs it.
    reads.push_back(
        send("execute",
             {{"db", db}, {"query", "UPDATE products SET price = price WHERE id = 1"}, {"values", Json::array()}}));
    reads.push_back(
        send("select", {{"db", db}, {"query", "SELECT SUM(price) AS total FROM products"}, {"values", Json::array()}}));
  }
  for (auto& read : reads) {
    const auto answer = read->wait().value();
    ASSERT_TRUE(answer.resolved) << answer.error;
    // Only the selects answer with "rows"; the updates answer with a pair of numbers. The total is
    // 1 + 2 + 3 = 6, and a hidden table or a fired trigger would change it.
    if (answer.value.contains("rows")) EXPECT_EQ(velmar::testing::row_objects(answer.value)[0]["total"], 6.0);
  }
}

TEST_F(SqlPlugin, LoadOpensOnlyDatabaseFilesOfTheDataFolder) {
  // The data folder exists by now because SetUp has loaded a database in it. The name is plain and
  // inside the folder, so the refusal has to come from what the file holds.
  const auto device_id = dir.path() / "data" / "analytics_device_id.txt";
  { std::ofstream(device_id) << "3f6c1d2e-device"; }
  const Answer refused = call("load", {{"db", "sqlite:analytics_device_id.txt"}});
  EXPECT_FALSE(refused.resolved);
  std::ifstream kept(device_id);
  // The refused load must also leave the file as it was, since opening it as a database could have
  // written to it.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "3f6c1d2e-device");
}

// Resident memory of this process in MiB.
double resident_mib() {
  // On Linux the first two fields are the total and the resident size, both in pages. If the file
  // cannot be read, both stay 0 and so does the result.
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  // Pages times page size, in MiB: 25600 pages of 4096 bytes are 100 MiB.
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

TEST_F(SqlPlugin, ALargeSelectTakesAboutItsAnswerInMemoryAndGivesItBack) {
  ASSERT_TRUE(sql("execute", "CREATE TABLE wide (id INTEGER PRIMARY KEY, a TEXT, b TEXT, c REAL, d INTEGER)").resolved);
  ASSERT_TRUE(sql("execute",
                  "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 200000) "
                  "INSERT INTO wide (a, b, c, d) SELECT 'name of row ' || i, 'описание', i * 1.5, i FROM n")
                  .resolved);
  // Gives back memory freed by building the table, so that it does not raise the baseline and hide
  // growth later on.
  velmar::platform::release_free_memory();
  const double before = resident_mib();
  double held_answer = 0;
  std::size_t answer_bytes = 0;
  {
    // TextReply keeps the JSON text unparsed; a parsed copy made by the test would count towards
    // the memory being measured. The enclosing block frees the reply before the second
    // measurement.
    auto reply = std::make_shared<velmar::testing::TextReply>();
    plugin->handle(
        "select",
        Invoke{
            "plugin:sql|select", {{"db", db}, {"query", "SELECT * FROM wide"}}, "main", "velmar://localhost", reply});
    answer_bytes = reply->wait().size();
    // Measured while the reply still owns the text, so the figure covers the answer and whatever
    // else the plugin holds at that moment.
    held_answer = resident_mib() - before;
  }
  // The plugin's worker lets go of its share of the answer just after the reply, on its own thread.
  double after = 0;
  // Polls for up to 50 times 50 ms, about 2.5 s, and stops as soon as the growth is below 16 MiB.
  for (int tries = 0; tries < 50; ++tries) {
    velmar::platform::release_free_memory();
    after = resident_mib() - before;
    if (after < 16) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  const double answer_mib = static_cast<double>(answer_bytes) / (1024.0 * 1024.0);
  // Makes sure that the answer is large enough for the limits below to mean something; a small one
  // would disappear in the 16 MiB of slack.
  ASSERT_GT(answer_mib, 10);
  // The text itself, and little beside it: no tree of every value.
  EXPECT_LT(held_answer, answer_mib * 1.5 + 16) << "answer " << answer_mib << " MiB";
  EXPECT_LT(after, 16) << "answer " << answer_mib << " MiB";
}

TEST_F(SqlPlugin, SelectAnswersThePackedFormWhenAskedAndRefusesAnythingButABoolean) {
  // Goes through call() because sql() would convert the answer to row objects, and the raw form is
  // what is compared here.
  const auto select = [&](Json packed) {
    return call("select",
                {{"db", db}, {"query", "SELECT 'ж' AS w, 1 AS n"}, {"values", Json::array()}, {"packed", packed}});
  };
  const Answer packed = select(true);
  ASSERT_TRUE(packed.resolved) << packed.error;
  // The packed answer is a single string that opens with a line of column names, where the
  // ordinary answer is an object.
  EXPECT_EQ(packed.value, "[\"w\",\"n\"]\n2,0,0,5,5,0,4,0\nci1AQ==1AQ==5g==");
  EXPECT_EQ(select(false).value, Json::parse(R"({"columns":["w","n"],"rows":[["ж",1]]})"));
  // A string is refused rather than taken as true, so a wrongly typed flag cannot quietly change
  // the form of the answer.
  const Answer refused = select("yes");
  EXPECT_FALSE(refused.resolved);
  EXPECT_NE(refused.error.find("invalid args `packed`"), std::string::npos) << refused.error;
}

}  // namespace
