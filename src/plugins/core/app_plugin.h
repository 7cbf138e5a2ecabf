#pragma once
// Facility "app": what the shell reports about itself.
#include "bridge/plugin.h"

namespace velmar {

class AppPlugin : public Plugin {
 public:
  std::string_view facility() const override { return "app"; }
  void handle(const std::string& command, Invoke invoke) override;
};

}  // namespace velmar
