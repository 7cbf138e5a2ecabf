/*
 * Checks that database_file_name takes the file name out of a "sqlite:" string when it is a plain
 * name ending in ".db", and gives std::nullopt for paths, other forms and other files. Each
 * refused string is a case of its own, so a failure names the one that got through.
 */
#include <gtest/gtest.h>

#include "plugins/sql/database_name.h"

using velmar::sql::database_file_name;

namespace {

class SqlDatabaseName : public ::testing::TestWithParam<const char*> {};

TEST(SqlDatabaseNameAccepted, PlainNamesInsideTheDataFolder) {
  EXPECT_EQ(database_file_name("sqlite:velmar.db"), "velmar.db");
  EXPECT_EQ(database_file_name("sqlite:test_2-b.db"), "test_2-b.db");
}

TEST_P(SqlDatabaseName, IsRefused) { EXPECT_EQ(database_file_name(GetParam()), std::nullopt); }

// Several cases differ from an accepted name in one point: a hyphen may stand inside "test_2-b.db"
// but not first, and ".DB" is not ".db".
INSTANTIATE_TEST_SUITE_P(PathsAndOtherForms, SqlDatabaseName,
                         ::testing::Values("velmar.db", "sqlite:", "sqlite:../velmar.db", "sqlite:..", "sqlite:a..b",
                                           "sqlite:/etc/passwd", "sqlite:sub/velmar.db", "sqlite:sub\\velmar.db",
                                           "sqlite::memory:", "sqlite:file:velmar.db", "sqlite:velmar.db?mode=ro",
                                           "sqlite://velmar.db", "sqlite:.hidden.db", "sqlite:-flag.db",
                                           "sqlite:velmar db", "sqlite:~velmar.db", "file:velmar.db",
                                           // The data folder's other files: only databases are opened.
                                           "sqlite:analytics_device_id.txt", "sqlite:test_2-b.sqlite",
                                           "sqlite:velmar.db-wal", "sqlite:velmar.db-journal", "sqlite:velmar.dbx",
                                           "sqlite:velmar.DB"));

}  // namespace
