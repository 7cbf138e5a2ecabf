#pragma once
// One HTTP GET under an overall time-out, answering only the status.
#include <chrono>
#include <functional>
#include <string>
#include <variant>

#include "net/http_url.h"

namespace velmar {

// The answer's status, or the text of why there is none.
using HttpStatusOutcome = std::variant<int, std::string>;

// The status line and headers of an answer are read up to this size.
inline constexpr std::size_t http_max_head_bytes = 16 * 1024;
// Exchanges under way at once with one server; later ones wait for their turn (their time-out running), up to
// so many with one server and in all, past which a request fails at once.
inline constexpr std::size_t http_exchanges_per_server = 4;
inline constexpr std::size_t http_waiting_per_server = 64;
inline constexpr std::size_t http_waiting = 256;

// Calls `done` once, on the network thread: no redirect is followed, no body is read, an answer whose head
// passes the limit or that has not come within `timeout` fails. Every exchange shares one thread and blocks
// none, and waits only behind exchanges with its own server, so a slow server holds up no other.
void http_get_status(const HttpUrl& url, std::chrono::milliseconds timeout,
                     std::function<void(HttpStatusOutcome)> done);

}  // namespace velmar
