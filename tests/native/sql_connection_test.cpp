#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "commands_test_support.h"
#include "plugins/sql/connection.h"
#include "plugins/sql/sql_error.h"

using velmar::Json;
using velmar::sql::Connection;
using velmar::sql::SqlError;
using velmar::testing::TempDir;

namespace {

class SqlConnection : public ::testing::Test {
 protected:
  TempDir dir;
  std::filesystem::path file = dir.path() / "test.db";
  Connection connection{file};

  std::string error_of(const std::string& query, const Json& values = Json::array()) {
    try {
      connection.execute(query, values);
    } catch (const SqlError& error) {
      return error.what();
    }
    return "(no error)";
  }
};

struct TypeCase {
  const char* expression;
  Json values;
  Json expected;
};

class SqlTypeMapping : public SqlConnection, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(SqlTypeMapping, AnswersSqliteValuesAsFaithfulJson) {
  const auto& [expression, values, expected] = GetParam();
  const Json rows = connection.select(std::string("SELECT ") + expression + " AS v, typeof(" + expression + ") AS t",
                                      values.is_null() ? Json::array() : values);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0], expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, SqlTypeMapping,
    ::testing::Values(TypeCase{"42", nullptr, {{"v", 42}, {"t", "integer"}}},
                      TypeCase{"9223372036854775807", nullptr, {{"v", 9223372036854775807LL}, {"t", "integer"}}},
                      TypeCase{"1.5", nullptr, {{"v", 1.5}, {"t", "real"}}},
                      TypeCase{"'текст'", nullptr, {{"v", "текст"}, {"t", "text"}}},
                      TypeCase{"NULL", nullptr, {{"v", nullptr}, {"t", "null"}}},
                      TypeCase{"x'00ff10'", nullptr, {{"v", Json::array({0, 255, 16})}, {"t", "blob"}}},
                      // Binding: whole numbers are integers, others reals, strings text, null NULL.
                      TypeCase{"?1", Json::array({2.0}), {{"v", 2}, {"t", "integer"}}},
                      TypeCase{"?1", Json::array({-7}), {{"v", -7}, {"t", "integer"}}},
                      TypeCase{"?1", Json::array({2.25}), {{"v", 2.25}, {"t", "real"}}},
                      TypeCase{"?1", Json::array({"2"}), {{"v", "2"}, {"t", "text"}}},
                      TypeCase{"?1", Json::array({nullptr}), {{"v", nullptr}, {"t", "null"}}},
                      TypeCase{"?1", Json::array({true}), {{"v", 1}, {"t", "integer"}}}));

TEST_F(SqlConnection, SelectKeysRowsByColumnNameOrAliasAndAnswersEmptyArrays) {
  connection.execute("CREATE TABLE item (id INTEGER PRIMARY KEY, name TEXT)", Json::array());
  EXPECT_EQ(connection.select("SELECT * FROM item", Json::array()), Json::array());
  connection.execute("INSERT INTO item (name) VALUES (?), (?)", Json::array({"a", "b"}));
  EXPECT_EQ(connection.select("SELECT COUNT(*) as cnt FROM item", Json::array()), Json::parse(R"([{"cnt":2}])"));
  EXPECT_EQ(connection.select("SELECT id, name FROM item WHERE name = ?", Json::array({"b"})),
            Json::parse(R"([{"id":2,"name":"b"}])"));
}

TEST_F(SqlConnection, ExecuteAnswersRowsAffectedOfThisStatementAndLastInsertId) {
  connection.execute("CREATE TABLE item (id INTEGER PRIMARY KEY, name TEXT)", Json::array());
  auto inserted = connection.execute("INSERT INTO item (id, name) VALUES (5, 'a'), (6, 'b')", Json::array());
  EXPECT_EQ(inserted.rows_affected, 2);
  EXPECT_EQ(inserted.last_insert_id, 6);
  // Statements that change nothing answer 0, not the count left from the insert.
  EXPECT_EQ(connection.execute("PRAGMA foreign_keys = ON", Json::array()).rows_affected, 0);
  EXPECT_EQ(connection.execute("UPDATE item SET name = 'c' WHERE id = 99", Json::array()).rows_affected, 0);
  EXPECT_EQ(connection.execute("DELETE FROM item", Json::array()).rows_affected, 2);
}

TEST_F(SqlConnection, ErrorsCarrySqliteOwnMessage) {
  connection.execute("CREATE TABLE item (id INTEGER PRIMARY KEY, name TEXT NOT NULL UNIQUE)", Json::array());
  connection.execute("INSERT INTO item (name) VALUES ('a')", Json::array());
  EXPECT_EQ(error_of("ALTER TABLE item ADD COLUMN name TEXT"), "duplicate column name: name");
  EXPECT_EQ(error_of("INSERT INTO item (name) VALUES (NULL)"), "NOT NULL constraint failed: item.name");
  EXPECT_EQ(error_of("INSERT INTO item (name) VALUES ('a')"), "UNIQUE constraint failed: item.name");
  EXPECT_EQ(error_of("SELECT * FROM missing"), "no such table: missing");
  EXPECT_EQ(error_of("SELEC 1"), "near \"SELEC\": syntax error");
  EXPECT_EQ(error_of("SELECT ?", Json::array({Json::object()})),
            "value 1 cannot be bound: expected a string, number, boolean or null");
  EXPECT_EQ(error_of("SELECT ?", Json::array({1, 2})), "statement takes 1 values but 2 were given");
}

TEST_F(SqlConnection, RunsOneStatementPerCall) {
  EXPECT_EQ(error_of("CREATE TABLE a (x); CREATE TABLE b (x)"), "only one statement can be run per call");
  EXPECT_EQ(connection.select("SELECT name FROM sqlite_master", Json::array()), Json::array());
  EXPECT_NO_THROW(connection.execute("CREATE TABLE a (x); -- a comment\n", Json::array()));
}

TEST_F(SqlConnection, RefusesAttachAndDetach) {
  const auto other = (dir.path() / "other.db").string();
  EXPECT_EQ(error_of("ATTACH DATABASE '" + other + "' AS other"), "not authorized");
  EXPECT_EQ(error_of("ATTACH DATABASE ? AS other", Json::array({other})), "not authorized");
  EXPECT_EQ(error_of("DETACH DATABASE main"), "not authorized");
  EXPECT_FALSE(std::filesystem::exists(other));
}

TEST_F(SqlConnection, EnforcesForeignKeysAndResetsThemWithTheSession) {
  connection.execute("CREATE TABLE parent (id INTEGER PRIMARY KEY)", Json::array());
  connection.execute("CREATE TABLE child (parent_id INTEGER REFERENCES parent(id))", Json::array());
  EXPECT_EQ(error_of("INSERT INTO child VALUES (1)"), "FOREIGN KEY constraint failed");
  connection.execute("PRAGMA foreign_keys = OFF", Json::array());
  connection.execute("BEGIN", Json::array());
  connection.execute("INSERT INTO child VALUES (1)", Json::array());
  connection.reset_session();
  EXPECT_EQ(connection.select("SELECT COUNT(*) AS n FROM child", Json::array())[0]["n"], 0);
  EXPECT_EQ(connection.select("PRAGMA foreign_keys", Json::array())[0]["foreign_keys"], 1);
}

TEST_F(SqlConnection, WaitsForAnotherWritersLockWithinTheBusyTimeOut) {
  EXPECT_EQ(connection.select("PRAGMA busy_timeout", Json::array())[0]["timeout"], 5000);
  connection.execute("CREATE TABLE item (x)", Json::array());
  Connection other(file);
  other.execute("BEGIN IMMEDIATE", Json::array());
  std::thread committer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    other.execute("COMMIT", Json::array());
  });
  const auto started = std::chrono::steady_clock::now();
  EXPECT_NO_THROW(connection.execute("INSERT INTO item VALUES (1)", Json::array()));
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(250));
  committer.join();
}

}  // namespace
