// The C API reference of the shell's database benchmarks (build/sqliteReference): it reads its work from
// standard input as the benchmark sends it through a pipe, and writes exactly the values it was given.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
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

TEST(BenchSqliteReference, RunsWorkPipedOnStandardInputAndBindsItsTexts) {
  TempDir dir;
  const auto database = dir.path() / "reference.db";
  Json upserts = Json::array();
  for (int i = 0; i < 200; ++i) {
    // Longer than a short-string buffer: the text lives in memory of its own.
    upserts.push_back(
        {{"sql", "INSERT INTO items (id, name) VALUES (?, ?) ON CONFLICT(id) DO UPDATE SET name=excluded.name"},
         {"values", {i, "a name long enough to need its own memory #" + std::to_string(i)}}});
  }
  const Json work = {{"file", database.string()},
                     {"setup", {"CREATE TABLE items (id INTEGER PRIMARY KEY, name TEXT NOT NULL)"}},
                     {"phases", {upserts, {{{"sql", "SELECT id, name FROM items"}}}}}};
  std::ofstream(dir.path() / "work.json") << work.dump();

  // Through a pipe, as the benchmark runs it; a tool that never finishes is stopped.
  const std::string command = "cat '" + (dir.path() / "work.json").string() + "' | timeout 60 '" +
                              VELMAR_SQLITE_REFERENCE + "' > '" + (dir.path() / "out.json").string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << "the tool failed or did not finish";
  const Json answer = Json::parse(read_file(dir.path() / "out.json"));
  EXPECT_EQ(answer.at("ms").size(), 2u);
  EXPECT_EQ(answer.at("rows"), Json::array({0, 200}));

  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(database.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* select = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT id, name FROM items ORDER BY id", -1, &select, nullptr), SQLITE_OK);
  int rows = 0;
  while (sqlite3_step(select) == SQLITE_ROW) {
    const int id = sqlite3_column_int(select, 0);
    EXPECT_EQ(reinterpret_cast<const char*>(sqlite3_column_text(select, 1)),
              "a name long enough to need its own memory #" + std::to_string(id));
    ++rows;
  }
  sqlite3_finalize(select);
  sqlite3_close(db);
  EXPECT_EQ(rows, 200);
}

}  // namespace
