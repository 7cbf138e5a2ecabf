#pragma once
#include "bridge/invoke.h"

namespace velmar {

// {name} -> "Hello, <name>! ..."
Json greet_command(const Json& args);

}  // namespace velmar
