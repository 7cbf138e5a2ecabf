#pragma once
// Lone UTF-16 surrogates in JSON text. JavaScript strings may hold them (a text cut in the middle of an emoji);
// JSON.stringify writes them as "\uD83D" escapes, which are no characters and which a strict parser refuses.
#include <string>
#include <string_view>

namespace velmar {

// The JSON text with every escape of a lone surrogate replaced by "\uFFFD"; escaped pairs stay as they are.
std::string replace_lone_surrogate_escapes(std::string_view json);

}  // namespace velmar
