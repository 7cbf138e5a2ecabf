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

int authorize_pragma(const char* name_text, const char* value) {
  std::string name(name_text != nullptr ? name_text : "");
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  if (listed(name, settable) || listed(name, reporting)) return SQLITE_OK;
  if (value == nullptr && listed(name, readable)) return SQLITE_OK;
  return SQLITE_DENY;
}

}  // namespace

int authorize_statement(void*, int action, const char* first, const char* second, const char*, const char*) {
  switch (action) {
    case SQLITE_ATTACH:
    case SQLITE_DETACH:
      return SQLITE_DENY;
    case SQLITE_PRAGMA:
      return authorize_pragma(first, second);
    default:
      return SQLITE_OK;
  }
}

}  // namespace velmar::sql
