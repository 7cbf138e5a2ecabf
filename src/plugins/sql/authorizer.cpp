#include "plugins/sql/authorizer.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace velmar::sql {
namespace {

// Settings the page's database handle switches itself (and the pool switches back when a connection returns).
constexpr std::string_view settable[] = {"foreign_keys"};

// Pragmas that only report, whatever their argument names (a table, an index).
constexpr std::string_view reporting[] = {
    "foreign_key_check", "foreign_key_list", "index_info", "index_list", "index_xinfo",
    "integrity_check",   "quick_check",      "table_info", "table_list", "table_xinfo",
};

// Pragmas that are settings: only reading them (no value) is allowed.
constexpr std::string_view readable[] = {"busy_timeout", "data_version",   "journal_mode", "page_count",
                                         "page_size",    "schema_version", "user_version"};

bool listed(std::string_view name, const auto& list) {
  return std::find(std::begin(list), std::end(list), name) != std::end(list);
}

std::string lower(const char* text) {
  std::string name(text != nullptr ? text : "");
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  return name;
}

int authorize_pragma(const char* name_text, const char* value) {
  const std::string name = lower(name_text);
  if (listed(name, settable) || listed(name, reporting)) return SQLITE_OK;
  if (value == nullptr && listed(name, readable)) return SQLITE_OK;
  return SQLITE_DENY;
}

}  // namespace

int authorize_statement(void*, int action, const char* first, const char* second, const char* database, const char*) {
  switch (action) {
    case SQLITE_ATTACH:
    case SQLITE_DETACH:
    // Temporary schema would stay on the pooled connection and shadow or rewrite what later calls see.
    case SQLITE_CREATE_TEMP_TABLE:
    case SQLITE_CREATE_TEMP_INDEX:
    case SQLITE_CREATE_TEMP_TRIGGER:
    case SQLITE_CREATE_TEMP_VIEW:
      return SQLITE_DENY;
    case SQLITE_CREATE_TABLE:
    case SQLITE_CREATE_INDEX:
    case SQLITE_CREATE_TRIGGER:
    case SQLITE_CREATE_VIEW:
    case SQLITE_CREATE_VTABLE:
      return lower(database) == "temp" ? SQLITE_DENY : SQLITE_OK;
    case SQLITE_PRAGMA:
      return authorize_pragma(first, second);
    default:
      return SQLITE_OK;
  }
}

}  // namespace velmar::sql
