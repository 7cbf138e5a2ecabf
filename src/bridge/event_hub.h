#pragma once
// Which window listens to which event, and delivery of emitted events to those windows. Main thread only.
#include <functional>
#include <map>
#include <set>
#include <string>

#include "bridge/invoke.h"

namespace velmar {

class EventHub {
 public:
  using Deliver = std::function<void(const std::string& window, const std::string& event, const Json& payload)>;
  explicit EventHub(Deliver deliver) : deliver_(std::move(deliver)) {}

  void listen(const std::string& window, const std::string& event, long long id);
  void unlisten(const std::string& window, const std::string& event, long long id);
  // A page that reloads or closes has lost its listeners.
  void forget_window(const std::string& window);

  void emit(const std::string& event, const Json& payload) const;
  void emit_to(const std::string& window, const std::string& event, const Json& payload) const;
  bool has_listener(const std::string& window, const std::string& event) const;

 private:
  Deliver deliver_;
  std::map<std::string, std::map<std::string, std::set<long long>>> listeners_;  // window -> event -> ids
};

}  // namespace velmar
