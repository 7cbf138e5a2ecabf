/*
 * Joins four zero-padded 32-bit draws: 0x2a adds "0000002a", so the length stays 32.
 */
#include "host/random_id.h"

#include <cstdio>
#include <random>

namespace velmar {

std::string random_id() {
  std::random_device random;
  std::string id;
  for (int i = 0; i < 4; ++i) {
    char part[9];
    std::snprintf(part, sizeof part, "%08x", random());
    id += part;
  }
  return id;
}

}  // namespace velmar
