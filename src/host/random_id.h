#pragma once
// Ids nobody can guess: 128 bits of the system's random source as 32 hex digits.
#include <string>

namespace velmar {

std::string random_id();

}  // namespace velmar
