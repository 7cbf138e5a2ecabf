#include "net/http_get.h"

#include <httplib.h>

#include <atomic>
#include <future>
#include <memory>
#include <variant>

#include "core/worker_pool.h"

namespace velmar {
namespace {

using Outcome = std::variant<int, std::string>;  // status, or the client's error text

// Only the status counts: this much of the body is read, the rest is never taken in.
constexpr std::size_t max_body_bytes = 4 * 1024;
constexpr unsigned exchange_threads = 8;

// Exchanges run here, however many calls wait on them at once.
WorkerPool& exchange_pool() {
  static WorkerPool pool(exchange_threads);
  return pool;
}

// The client's own time-outs only end an exchange that was already abandoned; they are longer
// than the overall one so that a slow answer is always reported as timed out.
std::unique_ptr<httplib::ClientImpl> make_client(const HttpUrl& url, std::chrono::milliseconds overall) {
  const auto timeout = overall + std::chrono::seconds(1);
  std::unique_ptr<httplib::ClientImpl> client;
  if (url.scheme == "https") {
    client = std::make_unique<httplib::SSLClient>(url.host, url.port);
  } else {
    client = std::make_unique<httplib::ClientImpl>(url.host, url.port);
  }
  client->set_follow_location(false);
  client->set_keep_alive(false);
  client->set_connection_timeout(timeout);
  client->set_read_timeout(timeout);
  client->set_write_timeout(timeout);
  return client;
}

std::string describe(httplib::Error error, const HttpUrl& url) {
  const std::string server = url.host + ":" + std::to_string(url.port);
  switch (error) {
    case httplib::Error::Connection:
      return "Could not connect to " + server;
    case httplib::Error::ConnectionTimeout:
      return "Connection to " + server + " timed out";
    case httplib::Error::Read:
      return "Connection to " + server + " lost while reading the answer";
    case httplib::Error::Write:
      return "Connection to " + server + " lost while sending the request";
    case httplib::Error::SSLConnection:
      return "TLS connection to " + server + " failed";
    case httplib::Error::SSLServerVerification:
      return "The certificate of " + server + " could not be verified";
    default:
      return "Request to " + server + " failed: " + httplib::to_string(error);
  }
}

}  // namespace

int http_get_status(const HttpUrl& url, std::chrono::milliseconds timeout) {
  // The client's own time-outs bound each step but not the whole exchange (name lookup,
  // a slowly trickling answer), so the exchange runs on a thread of the exchange pool and is
  // abandoned, and its connection shut, when the time-out passes.
  struct Exchange {
    std::unique_ptr<httplib::ClientImpl> client;
    std::promise<Outcome> outcome;
    std::atomic<bool> abandoned = false;
  };
  auto exchange = std::make_shared<Exchange>(make_client(url, timeout));
  std::future<Outcome> answer = exchange->outcome.get_future();
  exchange_pool().post([exchange, url] {
    if (exchange->abandoned) return;  // timed out while it waited for a thread
    int status = 0;
    std::size_t body_bytes = 0;
    const httplib::Result result = exchange->client->Get(
        url.target,
        [&status](const httplib::Response& response) {
          status = response.status;
          return true;
        },
        [&body_bytes](const char*, std::size_t length) {
          body_bytes += length;
          return body_bytes <= max_body_bytes;
        });
    // A body cut at the limit ends the exchange as cancelled, after the status came.
    if (result) status = result->status;
    exchange->outcome.set_value(status != 0 ? Outcome(status) : Outcome(describe(result.error(), url)));
  });

  if (answer.wait_for(timeout) != std::future_status::ready) {
    exchange->abandoned = true;
    exchange->client->stop();
    throw HttpError("Request to " + url.host + ":" + std::to_string(url.port) + " timed out");
  }
  Outcome outcome = answer.get();
  if (const auto* error = std::get_if<std::string>(&outcome)) throw HttpError(*error);
  return std::get<int>(outcome);
}

}  // namespace velmar
