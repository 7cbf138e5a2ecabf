#pragma once
// Reads the message a page posts for one invoke: the JSON text [token, command, args].
#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

#include "bridge/invoke.h"

namespace velmar {

// Above this a message is refused unread; the largest the page sends (a backup's rows in one statement) stays
// far below it.
inline constexpr std::size_t max_invoke_message_bytes = 32 * 1024 * 1024;

struct InvokeMessage {
  std::string command;
  Json args;  // always an object
};

enum class MessageRefusal { too_large, wrong_token, malformed };

// The size is checked first and the token next, on the text's start, so a message that does not carry the
// token is never parsed. Lone surrogates in its texts become U+FFFD.
std::variant<InvokeMessage, MessageRefusal> read_invoke_message(std::string_view text, std::string_view token);

// What the page's promise rejects with.
std::string refusal_text(MessageRefusal refusal);

}  // namespace velmar
