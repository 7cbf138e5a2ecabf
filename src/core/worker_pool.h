#pragma once
// The asynchronous runtime: a pool of worker threads for native commands and plugin work.
#include <asio/io_context.hpp>
#include <asio/thread_pool.hpp>
#include <functional>

namespace velmar {

class WorkerPool {
 public:
  explicit WorkerPool(unsigned threads = 4) : pool_(threads) {}
  ~WorkerPool() { pool_.join(); }
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void post(std::function<void()> task);
  asio::thread_pool::executor_type executor() { return pool_.get_executor(); }
  void join() { pool_.join(); }

 private:
  asio::thread_pool pool_;
};

}  // namespace velmar
