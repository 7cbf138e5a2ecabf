#pragma once
// One HTTP GET under an overall time-out, answering only the status.
#include <chrono>

#include "commands/http_url.h"

namespace velmar {

// The answer's status; no redirect is followed. Throws CommandError with the client's
// error text, also when no answer came within the time-out.
int http_get_status(const HttpUrl& url, std::chrono::milliseconds timeout);

}  // namespace velmar
