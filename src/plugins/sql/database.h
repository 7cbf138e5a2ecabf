#pragma once
// One loaded database: a pool of connections for ordinary statements, and held connections for transactions.
//
// Transaction protocol (the page's handle speaks it through "execute"/"select"/"close"; the permission list
// grants only those commands):
// - A statement carrying `transaction: <id>` runs on the connection held for that id. The first statement with
//   a new id takes a connection out of the pool and holds it; nothing else uses it until it is released.
//   Statements of one id run one after another, in the order they arrived.
// - "close" with {db, transaction: <id>} releases it: an open transaction is rolled back, foreign keys are
//   switched back on, and the connection returns to the pool. A released id is refused from then on.
// - A held connection is released the same way when its statements stopped coming `abandoned_transaction`
//   ago, and when the window that holds it loads the database again (its page was reloaded).
#include <asio/strand.hpp>
#include <asio/thread_pool.hpp>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "bridge/invoke.h"
#include "plugins/sql/connection_pool.h"

namespace velmar::sql {

class Database : public std::enable_shared_from_this<Database> {
 public:
  using Executor = asio::thread_pool::executor_type;
  using Statement = std::function<Json(Connection&)>;

  // Opens (creating the file when missing) and checks one connection. Throws SqlError. Blocks: call on a worker.
  static std::shared_ptr<Database> open(const std::filesystem::path& file, PoolLimits limits, Executor executor);

  // Runs the statement on a worker thread and answers the reply with its result or error text.
  void run(ReplyPtr reply, const std::optional<std::string>& transaction, const std::string& window,
           Statement statement);
  void release(const std::string& transaction, ReplyPtr reply);
  // Releases what the window still holds: its page started afresh.
  void release_window(const std::string& window);
  void release_all();

 private:
  struct Held {
    Held(Executor executor, std::string window) : strand(asio::make_strand(executor)), window(std::move(window)) {}
    asio::strand<Executor> strand;
    const std::string window;
    std::optional<ConnectionPool::Lease> lease;  // touched on the strand only
    std::size_t pending = 0;                     // guarded by Database::mutex_
    std::chrono::steady_clock::time_point last_used;
  };

  Database(std::shared_ptr<ConnectionPool> pool, Executor executor) : pool_(std::move(pool)), executor_(executor) {}
  void end_locked(const std::string& transaction);
  void release_abandoned_locked(std::chrono::steady_clock::time_point now);

  const std::shared_ptr<ConnectionPool> pool_;
  const Executor executor_;
  std::mutex mutex_;
  std::unordered_map<std::string, std::shared_ptr<Held>> held_;
  std::unordered_set<std::string> ended_;
};

}  // namespace velmar::sql
