/*
 * Wraps glibc's malloc_trim; the zero asks for no spare room at the heap's top.
 */
#include <malloc.h>

#include "platform/platform.h"

namespace velmar::platform {

void release_free_memory() { malloc_trim(0); }

}  // namespace velmar::platform
