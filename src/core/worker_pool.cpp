/*
 * Queues the task for a pool thread and returns without running it.
 */
#include "core/worker_pool.h"

#include <asio/post.hpp>

namespace velmar {

void WorkerPool::post(std::function<void()> task) { asio::post(pool_, std::move(task)); }

}  // namespace velmar
