#include "plugins/sql/database.h"

#include <asio/post.hpp>
#include <exception>

namespace velmar::sql {
namespace {

void answer(const ReplyPtr& reply, const std::function<Json()>& work) {
  try {
    reply->resolve(work());
  } catch (const std::exception& error) {
    reply->reject(error.what());
  }
}

}  // namespace

std::shared_ptr<Database> Database::open(const std::filesystem::path& file, PoolLimits limits, Executor executor) {
  auto pool = ConnectionPool::create(file, limits);
  pool->acquire();
  return std::shared_ptr<Database>(new Database(std::move(pool), executor));
}

void Database::run(ReplyPtr reply, const std::optional<std::string>& transaction, const std::string& window,
                   Statement statement) {
  const auto now = std::chrono::steady_clock::now();
  std::shared_ptr<Held> held;
  {
    std::lock_guard lock(mutex_);
    release_abandoned_locked(now);
    if (transaction) {
      if (ended_.contains(*transaction)) {
        reply->reject("the transaction " + *transaction + " has already ended");
        return;
      }
      auto& slot = held_[*transaction];
      if (!slot) slot = std::make_shared<Held>(executor_, window);
      held = slot;
      ++held->pending;
      held->last_used = now;
    }
  }
  if (!held) {
    asio::post(executor_, [pool = pool_, reply, statement = std::move(statement)] {
      answer(reply, [&] {
        auto lease = pool->acquire();
        return statement(*lease);
      });
    });
    return;
  }
  asio::post(held->strand, [self = shared_from_this(), held, reply, statement = std::move(statement)] {
    answer(reply, [&] {
      if (!held->lease) held->lease.emplace(self->pool_->acquire());
      return statement(**held->lease);
    });
    std::lock_guard lock(self->mutex_);
    --held->pending;
    held->last_used = std::chrono::steady_clock::now();
  });
}

void Database::end_locked(const std::string& transaction) {
  ended_.insert(transaction);
  const auto found = held_.find(transaction);
  if (found == held_.end()) return;
  std::shared_ptr<Held> held = found->second;
  held_.erase(found);
  // After the statements already queued for it.
  asio::post(held->strand, [held] { held->lease.reset(); });
}

void Database::release(const std::string& transaction, ReplyPtr reply) {
  std::shared_ptr<Held> held;
  {
    std::lock_guard lock(mutex_);
    const auto found = held_.find(transaction);
    if (found != held_.end()) held = found->second;
    end_locked(transaction);
  }
  if (!held) {
    reply->resolve(true);
    return;
  }
  asio::post(held->strand, [reply] { reply->resolve(true); });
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

void Database::release_abandoned_locked(std::chrono::steady_clock::time_point now) {
  std::vector<std::string> abandoned;
  for (const auto& [transaction, held] : held_) {
    if (held->pending == 0 && now - held->last_used >= pool_->limits().abandoned_transaction) {
      abandoned.push_back(transaction);
    }
  }
  for (const auto& transaction : abandoned) end_locked(transaction);
}

}  // namespace velmar::sql
