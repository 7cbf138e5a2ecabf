/*
 * Runs SQL work on pooled connections: a plain statement borrows one for its own run, while a
 * transaction keeps one under its id until it ends. Work for a transaction waits in before_grant
 * until the pool answers, then goes through that transaction's strand, so it runs one piece at a
 * time in order. mutex_ guards the bookkeeping, not the running statements. Ending a transaction
 * queues the return of its connection behind the work already scheduled, and a separate thread
 * ends abandoned ones and drives the pool's time-outs.
 */
#include "plugins/sql/database.h"

#include <algorithm>
#include <asio/post.hpp>
#include <exception>

namespace velmar::sql {
namespace {

void answer(const ReplyPtr& reply, Connection& connection, const Database::Statement& statement) {
  try {
    reply->resolve_answer(statement(connection));
  } catch (const std::exception& error) {
    reply->reject(error.what());
  }
}

// How often the housekeeper looks: often enough for the shortest of the time-outs it keeps.
std::chrono::milliseconds housekeeping_interval(const PoolLimits& limits) {
  const auto shortest = std::min(limits.abandoned_transaction, limits.acquire_timeout);
  // The defaults give min(60 s, 30 s) / 4 = 7.5 s, cut to 1 s; a shortest time-out of 200 ms gives
  // 50 ms.
  return std::clamp(shortest / 4, std::chrono::milliseconds(10), std::chrono::milliseconds(1000));
}

}  // namespace

std::shared_ptr<Database> Database::open(const std::filesystem::path& file, PoolLimits limits, Executor executor) {
  auto pool = ConnectionPool::create(file, limits, executor);
  pool->open_first();
  return std::shared_ptr<Database>(new Database(std::move(pool), executor));
}

// The thread starts inside this initializer list and uses the other members at once, so
// housekeeper_ must stay declared last.
Database::Database(std::shared_ptr<ConnectionPool> pool, Executor executor)
    : pool_(std::move(pool)), executor_(executor), housekeeper_([this] { keep_house(); }) {}

Database::~Database() {
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
  }
  stopping_.notify_all();
  housekeeper_.join();
}

std::size_t Database::transaction_limit() const {
  const std::size_t connections = pool_->limits().max_connections;
  // Of 10 connections transactions get 9; a pool of one lets a transaction take it, as the limit
  // would otherwise be 0.
  return connections > 1 ? connections - 1 : connections;
}

void Database::run(ReplyPtr reply, const std::optional<std::string>& transaction, const std::string& window,
                   Statement statement) {
  if (!transaction) {
    pool_->acquire([reply, statement = std::move(statement)](std::optional<Lease> lease, const std::string& refusal) {
      if (!lease) {
        reply->reject(refusal);
        return;
      }
      answer(reply, **lease, statement);
    });
    return;
  }
  std::lock_guard lock(mutex_);
  if (ended_.contains(*transaction)) {
    reply->reject("the transaction " + *transaction + " has already ended");
    return;
  }
  auto& slot = held_[*transaction];
  if (!slot) {
    if (holding_ >= transaction_limit()) {
      // operator[] has already made an empty entry for the id; left behind, it would be a null
      // pointer that the loops over held_ follow.
      held_.erase(*transaction);
      reply->reject("all " + std::to_string(transaction_limit()) +
                    " database connections for transactions are held by open transactions");
      return;
    }
    ++holding_;
    slot = std::make_shared<Held>(executor_, window);
    // Called with mutex_ held, which works because the pool posts the grant instead of calling it
    // here, where grant() would lock mutex_ again.
    pool_->acquire([self = shared_from_this(), held = slot](std::optional<Lease> lease, const std::string& refusal) {
      self->grant(held, std::move(lease), refusal);
    });
  }
  slot->last_used = std::chrono::steady_clock::now();
  schedule_locked(slot,
                  [reply, statement = std::move(statement)](std::optional<Lease>& lease, const std::string& refusal) {
                    if (lease) {
                      answer(reply, **lease, statement);
                    } else {
                      reply->reject(refusal);
                    }
                  });
}

void Database::schedule_locked(const std::shared_ptr<Held>& held, HeldWork work) {
  ++held->pending;
  if (!held->granted) {
    held->before_grant.push_back(std::move(work));
    return;
  }
  asio::post(held->strand, [self = shared_from_this(), held, work = std::move(work)] {
    work(held->lease, held->refusal);
    std::lock_guard lock(self->mutex_);
    --held->pending;
    held->last_used = std::chrono::steady_clock::now();
  });
}

void Database::grant(const std::shared_ptr<Held>& held, std::optional<Lease> lease, const std::string& refusal) {
  std::lock_guard lock(mutex_);
  // Nothing runs on the strand before the grant: the work waits in before_grant.
  held->lease = std::move(lease);
  held->refusal = refusal;
  // A refused transaction stops counting against the limit but stays in held_, so its later
  // statements get the same refusal.
  if (!held->lease) --holding_;
  held->granted = true;
  auto waiting = std::move(held->before_grant);
  // schedule_locked counts each piece again: three waiting pieces take pending from 3 to 0 and
  // back to 3.
  held->pending -= waiting.size();
  for (auto& work : waiting) schedule_locked(held, std::move(work));
}

void Database::let_go(std::optional<Lease>& lease) {
  if (!lease) return;
  // The connection goes back before the count drops, so holding_ does not fall below what
  // transactions really hold.
  lease.reset();
  std::lock_guard lock(mutex_);
  --holding_;
}

void Database::end_locked(const std::string& transaction) {
  // The id may be a reference to the key in held_, as from release_all, so it is copied here and
  // not used after the erase.
  ended_.insert(transaction);
  const auto found = held_.find(transaction);
  if (found == held_.end()) return;
  std::shared_ptr<Held> held = found->second;
  held_.erase(found);
  // After the work already scheduled for it.
  schedule_locked(
      held, [self = shared_from_this()](std::optional<Lease>& lease, const std::string&) { self->let_go(lease); });
}

void Database::release(const std::string& transaction, ReplyPtr reply) {
  std::lock_guard lock(mutex_);
  const auto found = held_.find(transaction);
  if (found == held_.end()) {
    ended_.insert(transaction);
    reply->resolve(true);
    return;
  }
  const auto held = found->second;
  end_locked(transaction);
  // Scheduled behind let_go on the same strand, so the reply resolves once the connection is back.
  schedule_locked(held, [reply](std::optional<Lease>&, const std::string&) { reply->resolve(true); });
}

void Database::release_window(const std::string& window) {
  std::lock_guard lock(mutex_);
  std::vector<std::string> owned;
  for (const auto& [transaction, held] : held_) {
    if (held->window == window) owned.push_back(transaction);
  }
  for (const auto& transaction : owned) end_locked(transaction);
}

void Database::release_all() {
  std::lock_guard lock(mutex_);
  while (!held_.empty()) end_locked(held_.begin()->first);
}

void Database::keep_house() {
  const auto interval = housekeeping_interval(pool_->limits());
  std::unique_lock lock(mutex_);
  while (!stopping_.wait_for(lock, interval, [this] { return stopped_; })) {
    const auto now = std::chrono::steady_clock::now();
    // Idle transactions are let go here, on this thread: nothing is pending for them, so nothing else touches
    // their connection, and no worker needs to be free for it.
    std::vector<std::shared_ptr<Held>> abandoned;
    for (auto it = held_.begin(); it != held_.end();) {
      const auto& held = it->second;
      if (held->granted && held->pending == 0 && now - held->last_used >= pool_->limits().abandoned_transaction) {
        abandoned.push_back(held);
        ended_.insert(it->first);
        it = held_.erase(it);
      } else {
        ++it;
      }
    }
    // let_go locks mutex_ itself, and the mutex is not recursive.
    lock.unlock();
    for (const auto& held : abandoned) let_go(held->lease);
    pool_->refuse_overdue(now);
    lock.lock();
  }
}

}  // namespace velmar::sql
