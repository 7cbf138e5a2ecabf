#pragma once
// The program's own commands (those without a "plugin:" facility).
#include "bridge/invoke.h"
#include "core/worker_pool.h"

namespace velmar {

// True when the invoke names one of the own commands: synchronous ones have answered when this
// returns, asynchronous ones answer later from the pool
// (or, when they may wait on the network, from a small pool of their own). False leaves the invoke unanswered.
bool invoke_handler(Invoke invoke, WorkerPool& pool);

}  // namespace velmar
