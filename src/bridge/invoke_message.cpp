/*
 * Turns the posted text into a command with its arguments, or into a refusal. The tests run from
 * cheap to costly: size, token prefix, then parsing and the shape of the array.
 */
#include "bridge/invoke_message.h"

#include "text/json_surrogates.h"

namespace velmar {

std::variant<InvokeMessage, MessageRefusal> read_invoke_message(std::string_view text, std::string_view token) {
  if (text.size() > max_invoke_message_bytes) return MessageRefusal::too_large;
  // The page script writes the token first, as JSON.stringify writes it: ["<token>",
  const std::string prefix = "[\"" + std::string(token) + "\",";
  // An empty token is refused outright, since a text that itself starts with an empty token would
  // match its prefix.
  if (token.empty() || !text.starts_with(prefix)) return MessageRefusal::wrong_token;
  // With exceptions off, broken JSON gives a discarded value, which is not an array and so ends as
  // malformed below.
  Json message = Json::parse(replace_lone_surrogate_escapes(text), nullptr, false);
  if (!message.is_array() || message.size() != 3 || !message[1].is_string()) return MessageRefusal::malformed;
  return InvokeMessage{message[1].get<std::string>(), message[2].is_object() ? std::move(message[2]) : Json::object()};
}

std::string refusal_text(MessageRefusal refusal) {
  if (refusal == MessageRefusal::too_large) {
    return "invoke refused: the message is larger than " + std::to_string(max_invoke_message_bytes / (1024 * 1024)) +
           " MiB";
  }
  return "malformed invoke";
}

}  // namespace velmar
