#pragma once
// A facility whose commands this shell does not offer: every call fails with a bridge error.
#include <string>

#include "bridge/plugin.h"

namespace velmar {

class UnsupportedPlugin : public Plugin {
 public:
  explicit UnsupportedPlugin(std::string facility) : facility_(std::move(facility)) {}
  std::string_view facility() const override { return facility_; }
  void handle(const std::string& command, Invoke invoke) override {
    invoke.reply->reject(facility_ + "." + command + " is not available in this shell");
  }

 private:
  std::string facility_;
};

}  // namespace velmar
