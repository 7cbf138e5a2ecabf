/*
 * Resolves to a JSON null without looking at the arguments.
 */
#include "commands/native_push_token.h"

namespace velmar {

Json get_native_push_token_command(const Json&) { return nullptr; }

}  // namespace velmar
