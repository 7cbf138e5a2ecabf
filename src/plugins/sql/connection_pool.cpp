#include "plugins/sql/connection_pool.h"

#include "plugins/sql/sql_error.h"

namespace velmar::sql {

ConnectionPool::Lease::Lease(std::shared_ptr<ConnectionPool> pool, std::unique_ptr<Connection> connection)
    : pool_(std::move(pool)), connection_(std::move(connection)) {}

ConnectionPool::Lease::~Lease() {
  if (pool_ && connection_) pool_->give_back(std::move(connection_));
}

std::shared_ptr<ConnectionPool> ConnectionPool::create(std::filesystem::path file, PoolLimits limits) {
  return std::shared_ptr<ConnectionPool>(new ConnectionPool(std::move(file), limits));
}

ConnectionPool::ConnectionPool(std::filesystem::path file, PoolLimits limits)
    : file_(std::move(file)), limits_(limits) {}

bool ConnectionPool::expired(const Connection& connection, std::chrono::steady_clock::time_point now) const {
  return now - connection.opened_at() >= limits_.lifetime;
}

ConnectionPool::Lease ConnectionPool::acquire() {
  std::unique_lock lock(mutex_);
  const auto deadline = std::chrono::steady_clock::now() + limits_.acquire_timeout;
  for (;;) {
    const auto now = std::chrono::steady_clock::now();
    std::erase_if(idle_, [&](const Idle& idle) {
      const bool stale = now - idle.since >= limits_.idle_timeout || expired(*idle.connection, now);
      if (stale) --open_;
      return stale;
    });
    if (!idle_.empty()) {
      auto connection = std::move(idle_.back().connection);
      idle_.pop_back();
      return Lease(shared_from_this(), std::move(connection));
    }
    if (open_ < limits_.max_connections) {
      ++open_;
      lock.unlock();
      try {
        return Lease(shared_from_this(), std::make_unique<Connection>(file_));
      } catch (...) {
        lock.lock();
        --open_;
        freed_.notify_one();
        throw;
      }
    }
    if (freed_.wait_until(lock, deadline) == std::cv_status::timeout && std::chrono::steady_clock::now() >= deadline) {
      throw SqlError("timed out waiting for a free database connection");
    }
  }
}

void ConnectionPool::give_back(std::unique_ptr<Connection> connection) {
  connection->reset_session();
  const auto now = std::chrono::steady_clock::now();
  std::unique_ptr<Connection> closing;
  {
    std::lock_guard lock(mutex_);
    if (expired(*connection, now)) {
      closing = std::move(connection);
      --open_;
    } else {
      idle_.push_back({std::move(connection), now});
    }
  }
  freed_.notify_one();
}

}  // namespace velmar::sql
