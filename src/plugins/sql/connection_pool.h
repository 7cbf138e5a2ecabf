#pragma once
// Up to `max_connections` connections to one database file, handed out one caller at a time. Waiting for a
// connection holds no thread: a caller leaves its work, which runs on the executor once a connection is free.
#include <asio/thread_pool.hpp>
#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "plugins/sql/connection.h"

namespace velmar::sql {

struct PoolLimits {
  std::size_t max_connections = 10;
  std::chrono::milliseconds acquire_timeout = std::chrono::seconds(30);
  std::chrono::milliseconds idle_timeout = std::chrono::seconds(600);
  std::chrono::milliseconds lifetime = std::chrono::seconds(1800);
  // A transaction whose statements stopped coming this long ago is rolled back and its connection returned.
  std::chrono::milliseconds abandoned_transaction = std::chrono::seconds(60);
};

class ConnectionPool : public std::enable_shared_from_this<ConnectionPool> {
 public:
  using Executor = asio::thread_pool::executor_type;

  // A connection on loan; goes back to the pool (reset) when the lease ends.
  class Lease {
   public:
    Lease(std::shared_ptr<ConnectionPool> pool, std::unique_ptr<Connection> connection);
    Lease(Lease&&) noexcept = default;
    Lease& operator=(Lease&&) noexcept = default;
    ~Lease();
    Connection& operator*() const { return *connection_; }
    Connection* operator->() const { return connection_.get(); }

   private:
    std::shared_ptr<ConnectionPool> pool_;
    std::unique_ptr<Connection> connection_;
  };

  // Runs on the executor with a connection, or with nothing and the reason none could be had.
  using Grant = std::function<void(std::optional<Lease> lease, const std::string& refusal)>;

  static std::shared_ptr<ConnectionPool> create(std::filesystem::path file, PoolLimits limits, Executor executor);

  // Opens the first connection now (checks that the file opens). Throws SqlError. Blocks.
  void open_first();

  // Grants a connection as soon as one is free, first come first served, or refuses after the acquire time-out.
  void acquire(Grant grant);

  // Refuses the waiting callers whose acquire time-out has passed.
  void refuse_overdue(std::chrono::steady_clock::time_point now);

  const PoolLimits& limits() const { return limits_; }

 private:
  ConnectionPool(std::filesystem::path file, PoolLimits limits, Executor executor);
  void give_back(std::unique_ptr<Connection> connection);
  bool expired(const Connection& connection, std::chrono::steady_clock::time_point now) const;
  void close_stale_locked(std::chrono::steady_clock::time_point now);
  // Runs the grant on the executor with `connection`, or with a new one when it is empty.
  void hand_out(Grant grant, std::unique_ptr<Connection> connection);

  struct Idle {
    std::unique_ptr<Connection> connection;
    std::chrono::steady_clock::time_point since;
  };
  struct Waiting {
    Grant grant;
    std::chrono::steady_clock::time_point deadline;
  };

  const std::filesystem::path file_;
  const PoolLimits limits_;
  const Executor executor_;
  std::mutex mutex_;
  std::vector<Idle> idle_;       // most recently returned last
  std::deque<Waiting> waiting_;  // in the order they asked
  std::size_t open_ = 0;         // idle plus on loan plus being opened
};

}  // namespace velmar::sql
