#pragma once
// One HTTP GET under an overall time-out, answering only the status.
#include <chrono>
#include <stdexcept>

#include "net/http_url.h"

namespace velmar {

// The client's error text, or that no answer came within the time-out.
class HttpError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The answer's status; no redirect is followed and at most a few KiB of the body are read. Throws HttpError.
int http_get_status(const HttpUrl& url, std::chrono::milliseconds timeout);

}  // namespace velmar
