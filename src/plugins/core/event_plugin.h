#pragma once
// Facility "event": page listeners and events the page emits.
#include "bridge/event_hub.h"
#include "bridge/plugin.h"

namespace velmar {

class EventPlugin : public Plugin {
 public:
  explicit EventPlugin(EventHub& hub) : hub_(hub) {}
  std::string_view facility() const override { return "event"; }
  void handle(const std::string& command, Invoke invoke) override;

 private:
  EventHub& hub_;
};

}  // namespace velmar
