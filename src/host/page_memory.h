#pragma once
// Asks the web process to collect the page's JavaScript garbage once, a while after the last large answer went to
// its page and no bridge message is in flight. Main thread only.
#include <glib.h>

#include <chrono>
#include <functional>

namespace velmar {

class PageMemory {
 public:
  PageMemory(std::chrono::milliseconds delay, std::function<void()> collect);
  ~PageMemory();
  PageMemory(const PageMemory&) = delete;
  PageMemory& operator=(const PageMemory&) = delete;

  void message_received();
  void message_answered();
  // Each large answer starts the wait anew.
  void large_answer_sent();

 private:
  static gboolean on_due(gpointer self);
  void arm();

  std::chrono::milliseconds delay_;
  std::function<void()> collect_;
  unsigned in_flight_ = 0;
  guint timer_ = 0;
};

}  // namespace velmar
