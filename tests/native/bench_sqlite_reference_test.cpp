// The C API reference of the shell's database benchmarks (build/sqliteReference): one process on a file takes its
// requests a line each from standard input as the benchmark sends them through a pipe, runs each request's phases
// once rolled back before it times them, and writes exactly the values it was given.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "bridge/invoke.h"
#include "commands_test_support.h"

namespace {

using velmar::Json;
using velmar::testing::TempDir;

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(BenchSqliteReference, RunsRequestsPipedOnStandardInputInOneProcessAndRollsItsWarmRunBack) {
  TempDir dir;
  const auto database = dir.path() / "reference.db";
  Json inserts = Json::array();
  for (int i = 0; i < 200; ++i) {
    // Longer than a short-string buffer: the text lives in memory of its own. A plain insert: a warm run left
    // in the file would make the timed one fail on its keys.
    inserts.push_back({{"sql", "INSERT INTO items (id, name) VALUES (?, ?)"},
                       {"values", {i, "a name long enough to need its own memory #" + std::to_string(i)}}});
  }
  const auto phase = [](const std::string& sql) { return Json::array({Json::object({{"sql", sql}})}); };
  const Json select = phase("SELECT id, name FROM items");
  const Json first = {{"setup", Json::array({"CREATE TABLE items (id INTEGER PRIMARY KEY, name TEXT NOT NULL)"})},
                      {"phases", Json::array({inserts, select})}};
  const Json failing = {{"phases", Json::array({phase("SELECT * FROM missing")})}};
  const Json second = {{"phases", Json::array({select})}};
  std::ofstream(dir.path() / "work.jsonl") << first.dump() << '\n' << failing.dump() << '\n' << second.dump() << '\n';

  // Through a pipe, as the benchmark runs it; a tool that never finishes is stopped.
  const std::string command = "cat '" + (dir.path() / "work.jsonl").string() + "' | timeout 60 '" +
                              VELMAR_SQLITE_REFERENCE + "' '" + database.string() + "' > '" +
                              (dir.path() / "out.jsonl").string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << "the tool failed or did not finish";
  std::istringstream answers(read_file(dir.path() / "out.jsonl"));
  std::string line;
  ASSERT_TRUE(std::getline(answers, line));
  const Json answer = Json::parse(line);
  EXPECT_EQ(answer.at("ms").size(), 2u);
  EXPECT_EQ(answer.at("rows"), Json::array({0, 200}));
  EXPECT_EQ(answer.at("journalMode"), "wal");
  ASSERT_TRUE(std::getline(answers, line));
  EXPECT_TRUE(Json::parse(line).contains("error")) << line;
  ASSERT_TRUE(std::getline(answers, line));
  EXPECT_EQ(Json::parse(line).at("rows"), Json::array({200}));
  EXPECT_FALSE(std::getline(answers, line));

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(database.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT id, name FROM items ORDER BY id", -1, &statement, nullptr), SQLITE_OK);
  int rows = 0;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    const int id = sqlite3_column_int(statement, 0);
    EXPECT_EQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)),
              "a name long enough to need its own memory #" + std::to_string(id));
    ++rows;
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  EXPECT_EQ(rows, 200);
}

}  // namespace
