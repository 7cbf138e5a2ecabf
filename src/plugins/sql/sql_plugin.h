#pragma once
// Facility "sql": the page's SQLite database in the application-data folder.
// Commands: "load" {db} -> db; "execute" {db, query, values?, transaction?} -> [rows affected, last insert id];
// "execute" {db, batch: [[query, values?], ...], transaction?} -> [[rows affected, last insert id], ...], the
// statements in order on one connection, stopping at the first that fails (its position and SQLite's message);
// "select" {db, query, values?, transaction?} -> {columns: [names], rows: [[values], ...]};
// "close" {db?, transaction?} -> true.
// Transactions: see plugins/sql/database.h.
#include <filesystem>
#include <memory>
#include <optional>

#include "bridge/plugin.h"
#include "plugins/sql/connection_pool.h"

namespace velmar {

// Keeps its databases in platform::app_data_dir().
std::unique_ptr<Plugin> make_sql_plugin(PluginContext& context);

// Keeps its databases in `data_dir` (nothing: loading fails with a clear error).
std::unique_ptr<Plugin> make_sql_plugin(PluginContext& context, std::optional<std::filesystem::path> data_dir,
                                        sql::PoolLimits limits = {});

}  // namespace velmar
