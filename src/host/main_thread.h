#pragma once
// Runs work on the main thread (the GTK event loop): at once when already there, else queued to the loop.
#include <functional>

namespace velmar {

// Call once on the main thread before anything is posted.
void mark_main_thread();
void post_to_main(std::function<void()> task);

}  // namespace velmar
