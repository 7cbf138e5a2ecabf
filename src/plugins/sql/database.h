#pragma once
// One loaded database: a pool of connections for ordinary statements, and held connections for transactions.
//
// Transaction protocol (the page's handle speaks it through "execute"/"select"/"close"; the permission list
// grants only those commands):
// - A statement carrying `transaction: <id>` runs on the connection held for that id. The first statement with
//   a new id takes a connection out of the pool and holds it; nothing else uses it until it is released.
//   Statements of one id run one after another, in the order they arrived.
// - Transactions hold at most all connections but one, which stays for ordinary statements. A new id while
//   transactions hold all they may is refused at once.
// - "close" with {db, transaction: <id>} releases it: an open transaction is rolled back, foreign keys are
//   switched back on, and the connection returns to the pool. A released id is refused from then on.
// - A held connection is released the same way when its statements stopped coming `abandoned_transaction`
//   ago (a housekeeping thread of its own looks, so busy workers do not delay it), and when the window that
//   holds it loads the database again (its page was reloaded).
#include <asio/strand.hpp>
#include <asio/thread_pool.hpp>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "bridge/invoke.h"
#include "plugins/sql/connection_pool.h"

namespace velmar::sql {

class Database : public std::enable_shared_from_this<Database> {
 public:
  using Executor = asio::thread_pool::executor_type;
  // A statement's work: its answer as JSON text.
  using Statement = std::function<JsonAnswer(Connection&)>;

  // Opens (creating the file when missing) and checks one connection. Throws SqlError. Blocks: call on a worker.
  static std::shared_ptr<Database> open(const std::filesystem::path& file, PoolLimits limits, Executor executor);
  ~Database();

  // Runs the statement on a worker thread and answers the reply with its result or error text.
  void run(ReplyPtr reply, const std::optional<std::string>& transaction, const std::string& window,
           Statement statement);
  void release(const std::string& transaction, ReplyPtr reply);
  // Releases what the window still holds: its page started afresh.
  void release_window(const std::string& window);
  void release_all();

 private:
  using Lease = ConnectionPool::Lease;
  // Work on a held connection: the connection, or nothing when none could be had.
  using HeldWork = std::function<void(std::optional<Lease>& lease, const std::string& refusal)>;

  struct Held {
    Held(Executor executor, std::string window) : strand(asio::make_strand(executor)), window(std::move(window)) {}
    asio::strand<Executor> strand;
    const std::string window;
    std::optional<Lease> lease;  // touched on the strand only, or by the housekeeper when nothing is pending
    // Guarded by Database::mutex_:
    bool granted = false;                // the connection came (or was refused); work goes to the strand
    std::string refusal;                 // why no connection came
    std::vector<HeldWork> before_grant;  // work that arrived while the connection was awaited
    std::size_t pending = 0;
    std::chrono::steady_clock::time_point last_used;
  };

  Database(std::shared_ptr<ConnectionPool> pool, Executor executor);
  // Most connections transactions may hold at once.
  std::size_t transaction_limit() const;
  void schedule_locked(const std::shared_ptr<Held>& held, HeldWork work);
  void grant(const std::shared_ptr<Held>& held, std::optional<Lease> lease, const std::string& refusal);
  void end_locked(const std::string& transaction);
  void let_go(std::optional<Lease>& lease);
  void keep_house();

  const std::shared_ptr<ConnectionPool> pool_;
  const Executor executor_;
  std::mutex mutex_;
  std::unordered_map<std::string, std::shared_ptr<Held>> held_;
  std::unordered_set<std::string> ended_;
  std::size_t holding_ = 0;  // transactions that hold or await a connection
  std::condition_variable stopping_;
  bool stopped_ = false;
  std::thread housekeeper_;
};

}  // namespace velmar::sql
