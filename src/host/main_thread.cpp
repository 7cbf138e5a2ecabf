/*
 * Each queued task becomes a one-shot GLib source that owns it and deletes it when destroyed,
 * whether it ran or not.
 */
#include "host/main_thread.h"

#include <glib.h>

#include <thread>

namespace velmar {
namespace {

std::thread::id main_thread_id;

gboolean run_task(gpointer data) {
  (*static_cast<std::function<void()>*>(data))();
  return G_SOURCE_REMOVE;
}

void delete_task(gpointer data) { delete static_cast<std::function<void()>*>(data); }

}  // namespace

void mark_main_thread() { main_thread_id = std::this_thread::get_id(); }

void post_to_main(std::function<void()> task) {
  if (std::this_thread::get_id() == main_thread_id) {
    // Runs ahead of tasks already queued from other threads.
    task();
    return;
  }
  GSource* source = g_idle_source_new();
  // Idle sources start with a lower priority and would wait behind busy events.
  g_source_set_priority(source, G_PRIORITY_DEFAULT);
  g_source_set_callback(source, run_task, new std::function<void()>(std::move(task)), delete_task);
  g_source_attach(source, g_main_context_default());
  g_source_unref(source);
}

}  // namespace velmar
