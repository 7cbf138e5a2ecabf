#pragma once
// Statements of one connection, prepared once and kept by their text, so a statement run again and again (a
// sync apply, a bulk write) skips SQLite's parse. Bounded: the least recently used is finalized. Long texts
// (multi-row inserts) are not kept: their parse is small beside their work, and their prepared form is large.
#include <sqlite3.h>

#include <list>
#include <string>
#include <unordered_map>

namespace velmar::sql {

class StatementCache {
 public:
  static constexpr std::size_t kept_statements = 64;
  static constexpr std::size_t longest_kept_text = 4096;

  // One use of a prepared statement: reset and cleared of its values when it ends.
  class Use {
   public:
    Use(Use&& other) noexcept : statement_(other.statement_), owned_(other.owned_) { other.statement_ = nullptr; }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    Use& operator=(Use&&) = delete;
    ~Use();
    sqlite3_stmt* get() const { return statement_; }
    explicit operator bool() const { return statement_ != nullptr; }

   private:
    friend class StatementCache;
    Use(sqlite3_stmt* statement, bool owned) : statement_(statement), owned_(owned) {}
    sqlite3_stmt* statement_;
    bool owned_;  // not kept: finalized when the use ends
  };

  explicit StatementCache(sqlite3* db) : db_(db) {}
  ~StatementCache();
  StatementCache(const StatementCache&) = delete;
  StatementCache& operator=(const StatementCache&) = delete;

  // The one statement of `query`; empty for a text of blanks and comments only. Throws SqlError, also for a
  // text holding more than one statement.
  Use prepare(const std::string& query);

 private:
  struct Kept {
    std::string query;
    sqlite3_stmt* statement;
  };

  sqlite3* const db_;
  std::list<Kept> kept_;  // most recently used first
  std::unordered_map<std::string_view, std::list<Kept>::iterator> by_text_;
};

}  // namespace velmar::sql
