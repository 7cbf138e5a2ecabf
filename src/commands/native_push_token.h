#pragma once
#include "bridge/invoke.h"

namespace velmar {

// The desktop has no native push-messaging token: always null.
Json get_native_push_token_command(const Json& args);

}  // namespace velmar
