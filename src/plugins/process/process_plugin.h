/*
 * Declares the plugin that turns page commands into calls of two callbacks given by its creator.
 */
#pragma once
// Facility "process": ending and restarting the program.
#include <functional>

#include "bridge/plugin.h"

namespace velmar {

// Both callbacks must be set: the plugin calls them unchecked, and an empty std::function throws.
struct ProcessControl {
  std::function<void(int code)> exit;
  std::function<void()> restart;
};

class ProcessPlugin : public Plugin {
 public:
  explicit ProcessPlugin(ProcessControl control) : control_(std::move(control)) {}
  std::string_view facility() const override { return "process"; }
  void handle(const std::string& command, Invoke invoke) override;

 private:
  ProcessControl control_;
};

}  // namespace velmar
