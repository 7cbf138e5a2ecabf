#include "net/http_get.h"

#include <httplib.h>

#include <future>
#include <memory>
#include <thread>
#include <variant>

namespace velmar {
namespace {

using Outcome = std::variant<int, std::string>;  // status, or the client's error text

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
  // a slowly trickling answer), so the exchange runs on a thread of its own that is
  // abandoned, and its connection shut, when the time-out passes.
  struct Exchange {
    std::unique_ptr<httplib::ClientImpl> client;
    std::promise<Outcome> outcome;
  };
  auto exchange = std::make_shared<Exchange>(Exchange{make_client(url, timeout), {}});
  std::future<Outcome> answer = exchange->outcome.get_future();
  std::thread([exchange, url] {
    const httplib::Result result = exchange->client->Get(url.target);
    exchange->outcome.set_value(result ? Outcome(result->status) : Outcome(describe(result.error(), url)));
  }).detach();

  if (answer.wait_for(timeout) != std::future_status::ready) {
    exchange->client->stop();
    throw HttpError("Request to " + url.host + ":" + std::to_string(url.port) + " timed out");
  }
  Outcome outcome = answer.get();
  if (const auto* error = std::get_if<std::string>(&outcome)) throw HttpError(*error);
  return std::get<int>(outcome);
}

}  // namespace velmar
