/*
 * Creates a pthread with the requested stack size, runs the work there and joins it, carrying an
 * exception back through a Job on the caller's stack.
 */
#include "app/context_thread.h"

#include <pthread.h>

#include <exception>

namespace velmar {
namespace {

struct Job {
  const std::function<void()>& work;
  std::exception_ptr failure;
};

void* run_job(void* data) {
  auto& job = *static_cast<Job*>(data);
  try {
    job.work();
  } catch (...) {
    job.failure = std::current_exception();
  }
  return nullptr;
}

}  // namespace

bool run_on_own_thread(std::size_t stack_bytes, const std::function<void()>& work) {
  pthread_attr_t attributes;
  if (pthread_attr_init(&attributes) != 0) return false;
  Job job{work, nullptr};
  pthread_t thread;
  const bool created = pthread_attr_setstacksize(&attributes, stack_bytes) == 0 &&
                       pthread_create(&thread, &attributes, run_job, &job) == 0;
  pthread_attr_destroy(&attributes);
  if (!created) return false;
  // The thread uses job on this stack, so the join must come before failure is read and before
  // returning.
  pthread_join(thread, nullptr);
  if (job.failure) std::rethrow_exception(job.failure);
  return true;
}

}  // namespace velmar
