/*
 * Prepares statements and keeps the short ones in a list ordered by last use, with a map from text
 * to list entry. A caller holds a Use, whose end either resets a kept statement for the next
 * caller or finalizes one that wasn't kept. Each Use must end before the cache does, because the
 * cache finalizes what it kept.
 */
#include "plugins/sql/statement_cache.h"

#include <cctype>
#include <cstring>

#include "plugins/sql/sql_error.h"

namespace velmar::sql {
namespace {

bool only_blank_or_comments(const char* tail) {
  for (const char* at = tail; *at != '\0';) {
    if (std::isspace(static_cast<unsigned char>(*at)) || *at == ';') {
      ++at;
    } else if (at[0] == '-' && at[1] == '-') {
      while (*at != '\0' && *at != '\n') ++at;
    } else if (at[0] == '/' && at[1] == '*') {
      const char* end = std::strstr(at + 2, "*/");
      if (end == nullptr) return true;  // an unterminated comment runs to the end
      at = end + 2;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

StatementCache::Use::~Use() {
  if (statement_ == nullptr) return;
  if (owned_) {
    sqlite3_finalize(statement_);
    return;
  }
  sqlite3_reset(statement_);
  // A reset alone keeps the bound values, and the next use would inherit those it doesn't set
  // itself.
  sqlite3_clear_bindings(statement_);
}

StatementCache::~StatementCache() {
  for (auto& kept : kept_) sqlite3_finalize(kept.statement);
}

StatementCache::Use StatementCache::prepare(const std::string& query) {
  if (const auto found = by_text_.find(query); found != by_text_.end()) {
    kept_.splice(kept_.begin(), kept_, found->second);
    return Use(found->second->statement, false);
  }
  sqlite3_stmt* statement = nullptr;
  const char* tail = nullptr;
  if (sqlite3_prepare_v2(db_, query.c_str(), static_cast<int>(query.size()) + 1, &statement, &tail) != SQLITE_OK) {
    throw SqlError(sqlite3_errmsg(db_));
  }
  if (tail != nullptr && !only_blank_or_comments(tail)) {
    sqlite3_finalize(statement);
    throw SqlError("only one statement can be run per call");
  }
  if (statement == nullptr) return Use(nullptr, true);  // blank text or only a comment
  if (query.size() > longest_kept_text) return Use(statement, true);
  kept_.push_front({query, statement});
  // The key is a view into the list entry's own text, not into `query`, which may be gone after
  // the call. List entries don't move, so splicing keeps it valid.
  by_text_.emplace(kept_.front().query, kept_.begin());
  if (kept_.size() > kept_statements) {
    // Erased first, while the text its key views still exists. The entry just added is at the
    // front, so it's never the one dropped.
    by_text_.erase(kept_.back().query);
    sqlite3_finalize(kept_.back().statement);
    kept_.pop_back();
  }
  return Use(statement, false);
}

}  // namespace velmar::sql
