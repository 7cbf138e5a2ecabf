#include "host/page_memory.h"

#include <utility>

namespace velmar {

PageMemory::PageMemory(std::chrono::milliseconds delay, std::function<void()> collect)
    : delay_(delay), collect_(std::move(collect)) {}

PageMemory::~PageMemory() {
  if (timer_) g_source_remove(timer_);
}

void PageMemory::message_received() { ++in_flight_; }

void PageMemory::message_answered() {
  if (in_flight_ > 0) --in_flight_;
}

void PageMemory::large_answer_sent() { arm(); }

void PageMemory::arm() {
  if (timer_) g_source_remove(timer_);
  timer_ = g_timeout_add(static_cast<guint>(delay_.count()), on_due, this);
}

// A message in flight (a select being answered) puts the collection off by another wait.
gboolean PageMemory::on_due(gpointer data) {
  auto* self = static_cast<PageMemory*>(data);
  self->timer_ = 0;
  if (self->in_flight_ > 0) {
    self->arm();
  } else {
    self->collect_();
  }
  return G_SOURCE_REMOVE;
}

}  // namespace velmar
