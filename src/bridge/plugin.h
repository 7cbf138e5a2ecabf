#pragma once
// A plugin answers the commands of one facility ("plugin:<facility>|<command>").
#include <functional>
#include <string>
#include <string_view>

#include "bridge/invoke.h"
#include "core/worker_pool.h"

namespace velmar {

struct PluginContext {
  WorkerPool& pool;
  // Sends an event to the page's listeners (any thread).
  std::function<void(const std::string& event, const Json& payload)> emit;
};

class Plugin {
 public:
  virtual ~Plugin() = default;
  virtual std::string_view facility() const = 0;
  // Runs one command; answers through invoke.reply, possibly later and from a worker thread.
  virtual void handle(const std::string& command, Invoke invoke) = 0;
};

}  // namespace velmar
