/*
 * Keeps listener ids per window and event and hands emitted events to deliver_. Delivery is per
 * window: however many ids a window has for an event, one emit calls deliver_ once for it, and
 * windows without a listener are skipped.
 */
#include "bridge/event_hub.h"

namespace velmar {

void EventHub::listen(const std::string& window, const std::string& event, long long id) {
  listeners_[window][event].insert(id);
}

void EventHub::unlisten(const std::string& window, const std::string& event, long long id) {
  const auto w = listeners_.find(window);
  if (w == listeners_.end()) return;
  const auto e = w->second.find(event);
  if (e == w->second.end()) return;
  e->second.erase(id);
  // has_listener and emit only look whether the event's key exists, so an empty set left behind
  // would still count as a listener.
  if (e->second.empty()) w->second.erase(e);
}

void EventHub::forget_window(const std::string& window) { listeners_.erase(window); }

bool EventHub::has_listener(const std::string& window, const std::string& event) const {
  const auto w = listeners_.find(window);
  return w != listeners_.end() && w->second.contains(event);
}

void EventHub::emit(const std::string& event, const Json& payload) const {
  for (const auto& [window, events] : listeners_) {
    if (events.contains(event)) deliver_(window, event, payload);
  }
}

void EventHub::emit_to(const std::string& window, const std::string& event, const Json& payload) const {
  if (has_listener(window, event)) deliver_(window, event, payload);
}

}  // namespace velmar
