#pragma once
// Routes one invoke from the page: origin check, then "plugin:<facility>|<command>" through the permission check
// to its plugin, or the name to the program's own commands.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "bridge/invoke.h"
#include "bridge/plugin.h"

namespace velmar {

class Dispatcher {
 public:
  // Answers true when it took the invoke.
  using OwnCommands = std::function<bool(Invoke)>;

  void add_plugin(std::unique_ptr<Plugin> plugin);
  void set_own_commands(OwnCommands own) { own_ = std::move(own); }

  // Main thread. Every invoke is answered, now or later.
  void dispatch(Invoke invoke) const;

 private:
  std::unordered_map<std::string_view, std::unique_ptr<Plugin>> plugins_;
  OwnCommands own_;
};

}  // namespace velmar
