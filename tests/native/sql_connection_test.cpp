/*
 * Runs the SQL connection against a real database file and checks what its caller gets: how values
 * map between JSON and SQLite, how rows are laid out, which messages errors carry and which
 * statements are refused. GoogleTest builds the fixture anew for each test, so no test sees
 * another's tables or settings. Tests change the database through execute and read it back through
 * select, often by way of the fixture's helpers. Values to bind travel as a JSON array in the
 * order of the parameters.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "commands_test_support.h"
#include "plugins/sql/connection.h"
#include "plugins/sql/sql_error.h"
#include "sql_test_support.h"

using velmar::Json;
using velmar::JsonAnswer;
using velmar::sql::Connection;
using velmar::sql::SqlError;
using velmar::testing::TempDir;

namespace {

class SqlConnection : public ::testing::Test {
 protected:
  // The order of these members matters: the file's path is made from dir, and the connection opens
  // that file. They are destroyed in reverse, so the connection is gone before its directory
  // object.
  TempDir dir;
  std::filesystem::path file = dir.path() / "test.db";
  Connection connection{file};

  // Turns the compact answer, column names once and rows as arrays, into one object per row, so
  // that tests can compare by column name. It passes no sink, so the whole result is in the one
  // answer.
  Json rows(const std::string& query, const Json& values) {
    return velmar::testing::row_objects(Json::parse(connection.select(query, values).text));
  }

  // Runs even SELECT statements through execute, as only the message matters. The text for success
  // is one that no expected message equals, so a statement that wrongly succeeds shows up in the
  // comparison. Exceptions other than SqlError pass through and fail the test.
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
  // Null stands for no bound values, and the test turns it into an empty array.
  Json values;
  Json expected;
};

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SqlTypeMapping : public SqlConnection, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(SqlTypeMapping, AnswersSqliteValuesAsFaithfulJson) {
  const auto& [expression, values, expected] = GetParam();
  // The expression stands in the query twice, which is why the cases write ?1: both places then
  // share one bound value, where a plain ? would ask for two. The typeof column shows the type
  // SQLite saw, which the JSON value alone does not tell.
  const Json selected = rows(std::string("SELECT ") + expression + " AS v, typeof(" + expression + ") AS t",
                             values.is_null() ? Json::array() : values);
  ASSERT_EQ(selected.size(), 1u);
  EXPECT_EQ(selected[0], expected);
}

// The largest 64-bit integer has to come back exactly, which a detour through a double would not
// manage. In x'41ff42c3' the bytes 41 and 42 are A and B, ff is not valid anywhere in UTF-8, and
// c3 opens a sequence that the text ends before completing, so two replacement characters come
// out. 9e999 overflows to infinity: its type is still real while its value is null.
INSTANTIATE_TEST_SUITE_P(
    Values, SqlTypeMapping,
    ::testing::Values(
        TypeCase{"42", nullptr, {{"v", 42}, {"t", "integer"}}},
        TypeCase{"9223372036854775807", nullptr, {{"v", 9223372036854775807LL}, {"t", "integer"}}},
        TypeCase{"1.5", nullptr, {{"v", 1.5}, {"t", "real"}}},
        TypeCase{"'текст'", nullptr, {{"v", "текст"}, {"t", "text"}}},
        TypeCase{"NULL", nullptr, {{"v", nullptr}, {"t", "null"}}},
        TypeCase{"x'00ff10'", nullptr, {{"v", Json::array({0, 255, 16})}, {"t", "blob"}}},
        // Text is escaped for JSON; bytes that are no UTF-8 become U+FFFD; JSON has no infinity.
        TypeCase{"'q\"\\' || char(9, 10, 1, 0x1F600)", nullptr, {{"v", "q\"\\\t\n\u0001\U0001F600"}, {"t", "text"}}},
        TypeCase{"CAST(x'41ff42c3' AS TEXT)", nullptr, {{"v", "A\uFFFDB\uFFFD"}, {"t", "text"}}},
        TypeCase{"9e999", nullptr, {{"v", nullptr}, {"t", "real"}}},
        TypeCase{"0.1 + 0.2", nullptr, {{"v", 0.30000000000000004}, {"t", "real"}}},
        // Binding: whole numbers are integers, others reals, strings text, null NULL.
        TypeCase{"?1", Json::array({2.0}), {{"v", 2}, {"t", "integer"}}},
        TypeCase{"?1", Json::array({-7}), {{"v", -7}, {"t", "integer"}}},
        TypeCase{"?1", Json::array({2.25}), {{"v", 2.25}, {"t", "real"}}},
        TypeCase{"?1", Json::array({"2"}), {{"v", "2"}, {"t", "text"}}},
        TypeCase{"?1", Json::array({nullptr}), {{"v", nullptr}, {"t", "null"}}},
        TypeCase{"?1", Json::array({true}), {{"v", 1}, {"t", "integer"}}}));

TEST_F(SqlConnection, SelectKeysRowsByColumnNameOrAliasAndAnswersEmptyArrays) {
  connection.execute("CREATE TABLE item (id INTEGER PRIMARY KEY, name TEXT)", Json::array());
  EXPECT_EQ(rows("SELECT * FROM item", Json::array()), Json::array());
  connection.execute("INSERT INTO item (name) VALUES (?), (?)", Json::array({"a", "b"}));
  EXPECT_EQ(rows("SELECT COUNT(*) as cnt FROM item", Json::array()), Json::parse(R"([{"cnt":2}])"));
  EXPECT_EQ(rows("SELECT id, name FROM item WHERE name = ?", Json::array({"b"})),
            Json::parse(R"([{"id":2,"name":"b"}])"));
}

// Compares the text itself and not parsed JSON, so the order of the columns and the lack of spaces
// are fixed too. The column names are there even when no row is.
TEST_F(SqlConnection, SelectAnswersColumnNamesOnceAndRowsAsArrays) {
  connection.execute("CREATE TABLE item (id INTEGER PRIMARY KEY, name TEXT)", Json::array());
  EXPECT_EQ(connection.select("SELECT id, name AS label FROM item", Json::array()).text,
            R"({"columns":["id","label"],"rows":[]})");
  connection.execute("INSERT INTO item (name) VALUES ('a'), (NULL)", Json::array());
  EXPECT_EQ(connection.select("SELECT id, name AS label FROM item", Json::array()).text,
            R"({"columns":["id","label"],"rows":[[1,"a"],[2,null]]})");
}

// Parts go while the statement runs, each after the row that filled it; each is whole JSON, the answer is the last
// one, and their rows in order are the whole answer's. A failure after parts went still fails the select.
TEST_F(SqlConnection, SelectSendsLargeResultsInPartsOfWholeRowsAsTheyAreMade) {
  connection.execute("CREATE TABLE item (id INTEGER PRIMARY KEY, name TEXT)", Json::array());
  connection.execute("INSERT INTO item (name) VALUES ('один'), ('два'), ('три'), ('четыре'), ('пять')", Json::array());
  const std::string query = "SELECT id, name FROM item ORDER BY id";
  std::vector<std::string> sent;
  const Connection::PartSink sink = [&sent](std::string part) { sent.push_back(std::move(part)); };
  // Without a sink the limits cut nothing, even at one byte, so this is the whole answer to
  // measure the others against.
  const std::string whole = connection.select(query, Json::array(), {1, 1}).text;
  EXPECT_EQ(connection.select(query, Json::array(), {whole.size(), whole.size()}, sink).text, whole);
  EXPECT_TRUE(sent.empty());
  // The first part is already past its limit after one row, as the column names count in it. Later
  // parts go by the 40: rows 2 and 3 take 26 bytes, and row 4 brings them to 45, so the three go
  // together and row 5 is left for the answer.
  const JsonAnswer last = connection.select(query, Json::array(), {10, 40}, sink);
  EXPECT_EQ(sent, (std::vector<std::string>{R"({"columns":["id","name"],"rows":[[1,"один"]]})",
                                            R"([[2,"два"],[3,"три"],[4,"четыре"]])"}));
  EXPECT_EQ(last.text, R"([[5,"пять"]])");
  sent.clear();
  const JsonAnswer one_a_part = connection.select(query, Json::array(), {1, 1}, sink);
  // At one byte a single row fills a part, so five rows make five parts: four sent and the last
  // one returned.
  ASSERT_EQ(sent.size(), 4U);
  // Only the first part is an object with the column names; the later ones are bare arrays of
  // rows.
  Json rows = Json::parse(sent.front()).at("rows");
  sent.push_back(one_a_part.text);
  for (std::size_t at = 1; at < sent.size(); ++at) {
    for (auto& row : Json::parse(sent[at])) rows.push_back(row);
  }
  EXPECT_EQ(rows, Json::parse(whole).at("rows"));
  EXPECT_EQ(connection.select("SELECT 1 WHERE 0", Json::array(), {1, 1}, sink).text, R"({"columns":["1"],"rows":[]})");
  sent.clear();
  // For id 4 the sum is 4 - 9223372036854775807 - 5, the smallest 64-bit integer, whose absolute
  // value does not fit, so SQLite fails at the fourth row and not while preparing.
  const std::string failing =
      "SELECT id, CASE WHEN id = 4 THEN abs(id - 9223372036854775807 - 5) END FROM item ORDER BY id";
  EXPECT_THROW(connection.select(failing, Json::array(), {1, 1}, sink), SqlError);
  // Rows 1 and 2 had gone. Row 3 was still held when the next step failed, since only a further
  // row shows that a part is not the last.
  EXPECT_EQ(sent.size(), 2U);
}

TEST_F(SqlConnection, KeptStatementsFollowTheSchemaAndSurviveTheirFailures) {
  connection.execute("CREATE TABLE item (id INTEGER PRIMARY KEY, name TEXT NOT NULL)", Json::array());
  const std::string insert = "INSERT INTO item (name) VALUES (?)";
  connection.execute(insert, Json::array({"a"}));
  EXPECT_EQ(error_of(insert, Json::array({nullptr})), "NOT NULL constraint failed: item.name");
  // Values of a failed or earlier use do not stay bound.
  EXPECT_EQ(error_of(insert), "NOT NULL constraint failed: item.name");
  // The same statement text works again after failing twice, so a failure must leave the kept
  // statement reset and ready for new values.
  connection.execute(insert, Json::array({"b"}));
  EXPECT_EQ(rows("SELECT * FROM item", Json::array()), Json::parse(R"([{"id":1,"name":"a"},{"id":2,"name":"b"}])"));
  connection.execute("ALTER TABLE item ADD COLUMN note TEXT", Json::array());
  EXPECT_EQ(rows("SELECT * FROM item WHERE id = 1", Json::array()),
            Json::parse(R"([{"id":1,"name":"a","note":null}])"));
  // More statements than are kept: the oldest are prepared again when they come back.
  for (int i = 0; i < 2 * static_cast<int>(velmar::sql::StatementCache::kept_statements); ++i) {
    // The number in the query has to come back, so a kept statement handed out for another text
    // would show as a wrong n.
    EXPECT_EQ(rows("SELECT " + std::to_string(i % 80) + " AS n", Json::array())[0]["n"], i % 80);
  }
}

struct PragmaCase {
  const char* statement;
  bool allowed;
};

class SqlPragmas : public SqlConnection, public ::testing::WithParamInterface<PragmaCase> {};

TEST_P(SqlPragmas, OnlyThoseTheProgramUsesAreAllowed) {
  connection.execute("CREATE TABLE item (id INTEGER PRIMARY KEY)", Json::array());
  const auto& [statement, allowed] = GetParam();
  EXPECT_EQ(error_of(statement), allowed ? "(no error)" : "not authorized") << statement;
}

INSTANTIATE_TEST_SUITE_P(
    Pragmas, SqlPragmas,
    ::testing::Values(PragmaCase{"PRAGMA foreign_keys", true}, PragmaCase{"PRAGMA foreign_keys = OFF", true},
                      PragmaCase{"PRAGMA table_info(item)", true}, PragmaCase{"PRAGMA main.table_info('item')", true},
                      PragmaCase{"SELECT * FROM pragma_table_info('item')", true},
                      PragmaCase{"PRAGMA foreign_key_check", true}, PragmaCase{"PRAGMA journal_mode", true},
                      PragmaCase{"PRAGMA busy_timeout", true},
                      // Settings that would stay on the pooled connection, or change the whole process.
                      PragmaCase{"PRAGMA query_only = 1", false}, PragmaCase{"PRAGMA QUERY_ONLY = ON", false},
                      PragmaCase{"PRAGMA journal_mode = DELETE", false}, PragmaCase{"PRAGMA busy_timeout = 0", false},
                      PragmaCase{"PRAGMA temp_store_directory = '/tmp'", false},
                      PragmaCase{"PRAGMA writable_schema = 1", false}, PragmaCase{"PRAGMA cache_size = 1", false},
                      PragmaCase{"PRAGMA user_version = 5", false}, PragmaCase{"PRAGMA recursive_triggers = 1", false},
                      PragmaCase{"PRAGMA main.synchronous = OFF", false}));

TEST_F(SqlConnection, ExecuteAnswersRowsAffectedOfThisStatementAndLastInsertId) {
  connection.execute("CREATE TABLE item (id INTEGER PRIMARY KEY, name TEXT)", Json::array());
  auto inserted = connection.execute("INSERT INTO item (id, name) VALUES (5, 'a'), (6, 'b')", Json::array());
  EXPECT_EQ(inserted.rows_affected, 2);
  // The ids are given explicitly, so 6 is the id of the last row inserted and could not be
  // mistaken for a count.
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
  // These last two messages are the connection's own, not SQLite's. Values are numbered from 1 in
  // them. Too many values are an error, while missing ones are bound as NULL, as the test of kept
  // statements shows.
  EXPECT_EQ(error_of("SELECT ?", Json::array({Json::object()})),
            "value 1 cannot be bound: expected a string, number, boolean or null");
  EXPECT_EQ(error_of("SELECT ?", Json::array({1, 2})), "statement takes 1 values but 2 were given");
}

TEST_F(SqlConnection, RunsOneStatementPerCall) {
  EXPECT_EQ(error_of("CREATE TABLE a (x); CREATE TABLE b (x)"), "only one statement can be run per call");
  // The schema is still empty: the first of the two statements did not run either, so a refused
  // call leaves nothing half done.
  EXPECT_EQ(rows("SELECT name FROM sqlite_master", Json::array()), Json::array());
  // A comment and white space after the semicolon do not count as a second statement.
  EXPECT_NO_THROW(connection.execute("CREATE TABLE a (x); -- a comment\n", Json::array()));
}

TEST_F(SqlConnection, RefusesAttachAndDetach) {
  const auto other = (dir.path() / "other.db").string();
  EXPECT_EQ(error_of("ATTACH DATABASE '" + other + "' AS other"), "not authorized");
  // Here the file's name comes as a bound value, so the refusal cannot depend on finding a path in
  // the statement's text.
  EXPECT_EQ(error_of("ATTACH DATABASE ? AS other", Json::array({other})), "not authorized");
  EXPECT_EQ(error_of("DETACH DATABASE main"), "not authorized");
  // SQLite creates a missing file when it attaches one, so its absence shows that the refusal came
  // first.
  EXPECT_FALSE(std::filesystem::exists(other));
}

struct TokenizerCase {
  const char* setup;  // may hide the call in the schema
  const char* statement;
};

class SqlNativeAddresses : public SqlConnection, public ::testing::WithParamInterface<TokenizerCase> {};

// Looks for the words inside the message instead of comparing it whole, because SQLite may name
// the function in the same text.
TEST_P(SqlNativeAddresses, TheTokenizerFunctionIsRefusedInEveryForm) {
  connection.execute("CREATE TABLE item (name TEXT)", Json::array());
  const auto& [setup, statement] = GetParam();
  if (*setup != '\0') connection.execute(setup, Json::array());
  EXPECT_NE(error_of(statement).find("not authorized"), std::string::npos) << statement;
  // A tokenizer named by a pointer was never registered: the table is refused, the process lives.
  EXPECT_EQ(error_of("CREATE VIRTUAL TABLE doc USING fts3(body, tokenize=x)"), "unknown tokenizer: x");
}

// Creating the view or trigger succeeds, since setup runs outside error_of and an exception there
// would fail the test. The refusal has to come when the view is read or the trigger's body is
// compiled for the insert. Function names ignore case in SQLite, hence the mixed spelling.
INSTANTIATE_TEST_SUITE_P(
    Statements, SqlNativeAddresses,
    ::testing::Values(TokenizerCase{"", "SELECT fts3_tokenizer('x', x'4141414141414141')"},
                      TokenizerCase{"", "SELECT FTS3_Tokenizer('simple')"},
                      TokenizerCase{"", "SELECT length(quote(fts3_tokenizer('porter')))"},
                      TokenizerCase{"CREATE VIEW pointer AS SELECT fts3_tokenizer('simple') AS p",
                                    "SELECT * FROM pointer"},
                      TokenizerCase{"CREATE VIEW registers AS SELECT fts3_tokenizer('x', x'4141414141414141') AS p",
                                    "SELECT * FROM registers"},
                      TokenizerCase{"CREATE TRIGGER leak AFTER INSERT ON item BEGIN "
                                    "SELECT fts3_tokenizer('x', x'4141414141414141'); END",
                                    "INSERT INTO item VALUES ('a')"}));

// SQLite looks up an unqualified name in the temp schema before main, so a temporary item would
// hide the real table from later statements on this connection. The last check shows that the
// refusal is about the temp schema and not about virtual tables.
TEST_F(SqlConnection, RefusesTemporarySchema) {
  connection.execute("CREATE TABLE item (name TEXT)", Json::array());
  for (const char* statement : {"CREATE TEMP TABLE item (name TEXT)", "CREATE TEMPORARY TABLE other (x)",
                                "CREATE TABLE temp.other (x)", "CREATE TEMP VIEW shadow AS SELECT 1",
                                "CREATE TEMP TRIGGER rename AFTER INSERT ON item BEGIN UPDATE item SET name = 'x'; END",
                                "CREATE VIRTUAL TABLE temp.doc USING fts4(body)"}) {
    EXPECT_EQ(error_of(statement), "not authorized") << statement;
  }
  EXPECT_EQ(rows("SELECT COUNT(*) AS n FROM temp.sqlite_master", Json::array())[0]["n"], 0);
  EXPECT_NO_THROW(connection.execute("CREATE VIRTUAL TABLE doc USING fts4(body)", Json::array()));
}

TEST_F(SqlConnection, EnforcesForeignKeysAndResetsThemWithTheSession) {
  connection.execute("CREATE TABLE parent (id INTEGER PRIMARY KEY)", Json::array());
  connection.execute("CREATE TABLE child (parent_id INTEGER REFERENCES parent(id))", Json::array());
  EXPECT_EQ(error_of("INSERT INTO child VALUES (1)"), "FOREIGN KEY constraint failed");
  // Has to come before BEGIN, because SQLite ignores a change of foreign_keys inside a
  // transaction.
  connection.execute("PRAGMA foreign_keys = OFF", Json::array());
  connection.execute("BEGIN", Json::array());
  connection.execute("INSERT INTO child VALUES (1)", Json::array());
  // Must end the open transaction, which takes the inserted row away, before it can turn foreign
  // keys back on.
  connection.reset_session();
  EXPECT_EQ(rows("SELECT COUNT(*) AS n FROM child", Json::array())[0]["n"], 0);
  EXPECT_EQ(rows("PRAGMA foreign_keys", Json::array())[0]["foreign_keys"], 1);
}

TEST_F(SqlConnection, WaitsForAnotherWritersLockWithinTheBusyTimeOut) {
  EXPECT_EQ(rows("PRAGMA busy_timeout", Json::array())[0]["timeout"], 5000);
  connection.execute("CREATE TABLE item (x)", Json::array());
  Connection other(file);
  // IMMEDIATE takes the write lock at once, without waiting for a first write, so the insert below
  // is sure to meet it.
  other.execute("BEGIN IMMEDIATE", Json::array());
  // The thread uses only the other connection, and it is joined before that connection goes out of
  // scope.
  std::thread committer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    other.execute("COMMIT", Json::array());
  });
  const auto started = std::chrono::steady_clock::now();
  EXPECT_NO_THROW(connection.execute("INSERT INTO item VALUES (1)", Json::array()));
  // The bound is 250 ms and not 300 because the thread may have begun its sleep before the clock
  // was read. An insert that came back sooner would not have waited for the lock.
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(250));
  committer.join();
}

}  // namespace
