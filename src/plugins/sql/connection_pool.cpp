/*
 * Lends database connections to callers and takes them back, with one mutex guarding the idle
 * list, the waiting queue and the count of open connections. A request takes an idle connection,
 * reserves a slot for a new one, or queues; the grant, and the opening of that new connection, run
 * later on the executor. Ending a lease resets its connection and passes it to the first waiting
 * caller or to the idle list. Queued callers are refused only when refuse_overdue is called, since
 * the pool has no timer.
 */
#include "plugins/sql/connection_pool.h"

#include <asio/post.hpp>
#include <exception>

namespace velmar::sql {

ConnectionPool::Lease::Lease(std::shared_ptr<ConnectionPool> pool, std::unique_ptr<Connection> connection)
    : pool_(std::move(pool)), connection_(std::move(connection)) {}

ConnectionPool::Lease::~Lease() {
  // A moved-from lease has empty pointers, so a connection is given back once, by the lease that
  // still owns it.
  if (pool_ && connection_) pool_->give_back(std::move(connection_));
}

std::shared_ptr<ConnectionPool> ConnectionPool::create(std::filesystem::path file, PoolLimits limits,
                                                       Executor executor) {
  return std::shared_ptr<ConnectionPool>(new ConnectionPool(std::move(file), limits, executor));
}

ConnectionPool::ConnectionPool(std::filesystem::path file, PoolLimits limits, Executor executor)
    : file_(std::move(file)), limits_(limits), executor_(executor) {}

bool ConnectionPool::expired(const Connection& connection, std::chrono::steady_clock::time_point now) const {
  return now - connection.opened_at() >= limits_.lifetime;
}

// The file is opened before the lock and the count, so a throw here leaves open_ unchanged.
void ConnectionPool::open_first() {
  auto connection = std::make_unique<Connection>(file_);
  std::lock_guard lock(mutex_);
  ++open_;
  idle_.push_back({std::move(connection), std::chrono::steady_clock::now()});
}

void ConnectionPool::close_stale_locked(std::chrono::steady_clock::time_point now) {
  std::erase_if(idle_, [&](const Idle& idle) {
    const bool stale = now - idle.since >= limits_.idle_timeout || expired(*idle.connection, now);
    if (stale) --open_;
    return stale;
  });
}

void ConnectionPool::acquire(Grant grant) {
  const auto now = std::chrono::steady_clock::now();
  std::unique_ptr<Connection> connection;
  {
    std::lock_guard lock(mutex_);
    close_stale_locked(now);
    // A newcomer queues behind earlier waiters even when a connection is idle, which keeps the
    // order of arrival.
    if (!waiting_.empty() || (idle_.empty() && open_ >= limits_.max_connections)) {
      waiting_.push_back({std::move(grant), now + limits_.acquire_timeout});
      return;
    }
    if (!idle_.empty()) {
      connection = std::move(idle_.back().connection);
      idle_.pop_back();
    } else {
      ++open_;  // opened on the worker
    }
  }
  hand_out(std::move(grant), std::move(connection));
}

void ConnectionPool::hand_out(Grant grant, std::unique_ptr<Connection> connection) {
  asio::post(executor_,
             [self = shared_from_this(), grant = std::move(grant), connection = std::move(connection)]() mutable {
               // Empty means acquire or give_back has already counted the slot in open_, so a
               // failed opening must uncount it.
               if (!connection) {
                 try {
                   connection = std::make_unique<Connection>(self->file_);
                 } catch (const std::exception& error) {
                   {
                     std::lock_guard lock(self->mutex_);
                     --self->open_;
                   }
                   grant(std::nullopt, error.what());
                   return;
                 }
               }
               grant(Lease(self, std::move(connection)), {});
             });
}

void ConnectionPool::refuse_overdue(std::chrono::steady_clock::time_point now) {
  std::vector<Grant> refused;
  {
    std::lock_guard lock(mutex_);
    std::erase_if(waiting_, [&](Waiting& waiting) {
      if (waiting.deadline > now) return false;
      refused.push_back(std::move(waiting.grant));
      return true;
    });
  }
  for (auto& grant : refused) {
    asio::post(executor_,
               [grant = std::move(grant)] { grant(std::nullopt, "timed out waiting for a free database connection"); });
  }
}

void ConnectionPool::give_back(std::unique_ptr<Connection> connection) {
  connection->reset_session();
  const auto now = std::chrono::steady_clock::now();
  // Declared outside the locked block, so an expired connection is closed after the mutex is
  // released.
  std::unique_ptr<Connection> closing;
  std::optional<Grant> next;
  {
    std::lock_guard lock(mutex_);
    if (expired(*connection, now)) {
      closing = std::move(connection);
      // With 10 open and a caller waiting, the count goes to 9 and back to 10, and the empty
      // pointer makes hand_out open the replacement.
      --open_;
      // The waiting caller gets a new connection in its place.
      if (!waiting_.empty()) ++open_;
    }
    if (!waiting_.empty()) {
      next = std::move(waiting_.front().grant);
      waiting_.pop_front();
    } else if (connection) {
      idle_.push_back({std::move(connection), now});
    }
  }
  if (next) hand_out(std::move(*next), std::move(connection));
}

}  // namespace velmar::sql
