#pragma once
// Runs one piece of work on a thread of its own with a stack of the given size and waits for it.
#include <cstddef>
#include <functional>

namespace velmar {

inline constexpr std::size_t context_thread_stack = 8 * 1024 * 1024;

// False when the thread cannot be created; an exception of the work is rethrown here.
bool run_on_own_thread(std::size_t stack_bytes, const std::function<void()>& work);

}  // namespace velmar
