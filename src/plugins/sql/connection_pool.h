#pragma once
// Up to `max_connections` connections to one database file, handed out one caller at a time.
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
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

  static std::shared_ptr<ConnectionPool> create(std::filesystem::path file, PoolLimits limits);

  // Blocks until a connection is free, up to the acquire time-out. Throws SqlError.
  Lease acquire();

  const PoolLimits& limits() const { return limits_; }

 private:
  ConnectionPool(std::filesystem::path file, PoolLimits limits);
  void give_back(std::unique_ptr<Connection> connection);
  bool expired(const Connection& connection, std::chrono::steady_clock::time_point now) const;

  struct Idle {
    std::unique_ptr<Connection> connection;
    std::chrono::steady_clock::time_point since;
  };

  const std::filesystem::path file_;
  const PoolLimits limits_;
  std::mutex mutex_;
  std::condition_variable freed_;
  std::vector<Idle> idle_;  // most recently returned last
  std::size_t open_ = 0;    // idle plus on loan
};

}  // namespace velmar::sql
