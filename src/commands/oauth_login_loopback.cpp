/*
 * Runs a browser sign-in that comes back to a short-lived HTTP listener on 127.0.0.1.
 * sign_in_through_loopback checks the server address, binds a port, opens the browser with that
 * port in the return address and then starts accepting. A connection normally passes from
 * read_request to answer and respond; the first GET of "/cb" supplies the result, and finish
 * closes everything and calls done. Once started, the listener's state belongs to its strand, and
 * pending handlers keep the listener and its connections alive through shared pointers.
 */
#include "commands/oauth_login_loopback.h"

#include <fcntl.h>

#include <array>
#include <asio/buffer.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/read_until.hpp>
#include <asio/steady_timer.hpp>
#include <asio/strand.hpp>
#include <asio/write.hpp>
#include <list>
#include <memory>

#include "bridge/args.h"
#include "net/http_url.h"
#include "platform/platform.h"
#include "text/percent_encoding.h"
#include "text/utf8.h"

namespace velmar {
namespace {

using asio::ip::tcp;

constexpr std::size_t max_request_head = 8 * 1024;
// Read and dropped from a refused request before its connection closes, so that closing with unread data does
// not reset the connection before the client has the answer.
constexpr std::size_t max_discarded_request = 1024 * 1024;
// Connections the listener keeps open at once; past it the oldest one goes, so idle connections cannot take the
// process's file descriptors (the bridge, the database and WebKit need them) nor keep out the real callback.
constexpr std::size_t max_open_connections = 32;
// Wait before accepting again when the process has no descriptor free for the next connection.
constexpr auto accept_pause = std::chrono::milliseconds(100);

// Ends a read at the blank line after the request's headers.
struct EndOfRequestHead {
  // Returns the position to go on from and whether the head is complete. In "GET /cb
  // HTTP/1.1\r\n\r\n" the newline at index 17 is followed by "\r\n", so the match ends at 20. A
  // bare "\n\n" ends the head as well.
  template <typename Iterator>
  std::pair<Iterator, bool> operator()(Iterator begin, Iterator end) const {
    for (Iterator i = begin; i != end; ++i) {
      if (*i != '\n') continue;
      Iterator next = std::next(i);
      if (next != end && *next == '\r') ++next;
      // The data so far stops after "\n" or "\n\r". Handing back the newline's own position makes
      // the next search begin there, so a blank line split over two reads is still found.
      if (next == end) return {i, false};
      if (*next == '\n') return {std::next(next), true};
    }
    return {end, false};
  }
};

}  // namespace
}  // namespace velmar

// Makes asio's async_read_until accept the functor as a match condition. The specialization has to
// stand outside velmar and before the first read that uses it.
template <>
struct asio::is_match_condition<velmar::EndOfRequestHead> : std::true_type {};

namespace velmar {
namespace {

std::string sign_in_page(std::string_view heading) {
  return "<!DOCTYPE html><html lang=\"en\"><head><meta charset=\"utf-8\"><title>Velmar</title></head>"
         "<body style=\"font-family:system-ui,-apple-system,sans-serif;text-align:center;padding-top:48px;"
         "color:#0f172a;\"><h3>" +
         std::string(heading) + "</h3><p>You can close this tab and return to Velmar.</p></body></html>\n";
}

// Content-Length counts bytes, which is what size() gives, so the page may hold multi-byte UTF-8.
std::string html_response(const std::string& page) {
  return "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " + std::to_string(page.size()) +
         "\r\nConnection: close\r\n\r\n" + page;
}

// Built on the first call and shared afterwards; initialization of a local static is thread-safe,
// so sign-ins on different strands may use it together.
const std::string& signed_in_response() {
  static const std::string response = html_response(sign_in_page("Signed in"));
  return response;
}

const std::string& sign_in_failed_response() {
  static const std::string response = html_response(sign_in_page("Sign-in failed"));
  return response;
}

const std::string& head_too_large_response() {
  static const std::string response =
      "HTTP/1.1 431 Request Header Fields Too Large\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
  return response;
}

const std::string& not_found_response() {
  static const std::string response = "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
  return response;
}

struct RequestLine {
  std::string method;
  std::string target;
};

// A fixed ASCII set, unlike std::isspace, which follows the locale and is undefined for negative
// char values.
bool is_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

// The first two white-space separated words of the text's first line.
RequestLine parse_request_line(std::string_view request) {
  // Without a newline find gives npos and the whole text is the line. "GET /cb?code=a HTTP/1.1"
  // yields "GET" and "/cb?code=a"; a line of one word leaves the target empty.
  std::string_view line = request.substr(0, request.find('\n'));
  if (line.ends_with('\r')) line.remove_suffix(1);
  std::string words[2];
  for (std::string& word : words) {
    while (!line.empty() && is_space(line.front())) line.remove_prefix(1);
    std::size_t length = 0;
    while (length < line.size() && !is_space(line[length])) ++length;
    word = line.substr(0, length);
    line.remove_prefix(length);
  }
  return {words[0], words[1]};
}

// Programs started meanwhile (the browser among them) must not inherit the sockets and keep the port.
void close_on_exec(int descriptor) { ::fcntl(descriptor, F_SETFD, ::fcntl(descriptor, F_GETFD) | FD_CLOEXEC); }

// One accepted client. Asio reads into and writes from these buffers directly, so each handler
// holds a ConnectionPtr until its operation ends, even when the list has already dropped the
// connection.
struct Connection {
  explicit Connection(tcp::socket s) : socket(std::move(s)) {}
  tcp::socket socket;
  std::string received;
  std::string response;
  std::array<char, 16 * 1024> discard_buffer{};
  std::size_t discarded = 0;
};
using ConnectionPtr = std::shared_ptr<Connection>;

// One sign-in's listener: answers other requests with 404 and waits for the browser's GET of
// "/cb" until the time-out. Every handler runs on one strand.
class LoopbackListener : public std::enable_shared_from_this<LoopbackListener> {
 public:
  // The acceptor and both timers are built on the strand, and accepted sockets inherit it from the
  // acceptor, which is what brings their handlers onto it.
  LoopbackListener(const asio::any_io_executor& executor, std::function<void(SignInOutcome)> done)
      : strand_(asio::make_strand(executor)),
        acceptor_(strand_),
        deadline_(strand_),
        accept_pause_(strand_),
        done_(std::move(done)) {}

  // The first failing step stops the later ones, and its error is returned.
  std::error_code listen() {
    std::error_code error;
    // Port 0 lets the system pick a free port, which port() reads back afterwards.
    const tcp::endpoint endpoint(asio::ip::address_v4::loopback(), 0);
    acceptor_.open(endpoint.protocol(), error);
    if (!error) close_on_exec(acceptor_.native_handle());
    if (!error) acceptor_.bind(endpoint, error);
    if (!error) acceptor_.listen(asio::socket_base::max_listen_connections, error);
    return error;
  }

  // Call it after listen has succeeded: local_endpoint throws on an acceptor that is not open.
  unsigned short port() const { return acceptor_.local_endpoint().port(); }

  // The listener must already be owned by a shared_ptr, or shared_from_this throws. The work is
  // posted because the caller is not on the strand.
  void start(std::chrono::milliseconds timeout) {
    asio::post(strand_, [self = shared_from_this(), timeout] {
      self->deadline_.expires_after(timeout);
      self->deadline_.async_wait([self](std::error_code error) {
        if (!error) self->finish(SignInFailure{"Sign-in timed out"});
      });
      self->accept_next();
    });
  }

 private:
  // Keeps one accept pending at a time; each path that goes on waiting must arm the next one, or
  // the listener would go deaf until the time-out.
  void accept_next() {
    acceptor_.async_accept([self = shared_from_this()](std::error_code error, tcp::socket socket) {
      // finish closes the acceptor, which ends a pending accept with operation_aborted.
      if (self->finished_ || error == asio::error::operation_aborted) return;
      // The client gave up before it was accepted; that costs one connection, not the sign-in.
      if (error == asio::error::connection_aborted) return self->accept_next();
      if (error == asio::error::no_descriptors || error == asio::error::no_buffer_space) {
        // Closing the oldest connection gives a descriptor back. The pause keeps the loop from
        // spinning, since a client still in the queue would make the next accept fail at once.
        self->close_oldest();
        return self->accept_after_pause();
      }
      if (error) return self->finish(SignInFailure{error.message()});
      close_on_exec(socket.native_handle());
      // Done before the new connection is added: with 32 open the oldest goes, and the count is 32
      // again.
      if (self->connections_.size() >= max_open_connections) self->close_oldest();
      auto connection = std::make_shared<Connection>(std::move(socket));
      self->connections_.push_back(connection);
      self->read_request(connection);
      self->accept_next();
    });
  }

  void accept_after_pause() {
    accept_pause_.expires_after(accept_pause);
    accept_pause_.async_wait([self = shared_from_this()](std::error_code error) {
      if (!error && !self->finished_) self->accept_next();
    });
  }

  void close_oldest() {
    // Passes a copy, because close takes a reference and removes the list's element; a reference
    // to that element would dangle during the removal.
    if (!connections_.empty()) close(ConnectionPtr(connections_.front()));
  }

  void read_request(const ConnectionPtr& connection) {
    asio::async_read_until(connection->socket, asio::dynamic_buffer(connection->received, max_request_head),
                           EndOfRequestHead{},
                           [self = shared_from_this(), connection](std::error_code error, std::size_t) {
                             // Closing a socket does not recall its handler, which still runs
                             // afterwards and must leave the finished listener alone.
                             if (self->finished_) return;
                             // not_found means the buffer reached max_request_head bytes with no
                             // blank line in it.
                             if (error == asio::error::not_found) return self->refuse_oversized(connection);
                             // A client that ends its side early still gets an answer to the request line it sent.
                             const bool usable = !error || error == asio::error::eof;
                             // A client that connects and leaves without sending anything is
                             // closed without an answer.
                             if (!usable || connection->received.empty()) return self->close(connection);
                             self->answer(connection);
                           });
  }

  void answer(const ConnectionPtr& connection) {
    const RequestLine request = parse_request_line(utf8::lossy(connection->received));
    // For "/cb?code=a" the path is "/cb"; with no question mark it is the whole target. The view
    // points into request.target, so request must stay alive while it is used.
    const std::string_view path = std::string_view(request.target).substr(0, request.target.find('?'));
    // An empty result tells respond to leave the listener waiting, so a stray "/favicon.ico" or a
    // repeated "/cb" does not end the sign-in.
    if (request.method != "GET" || path != "/cb" || callback_taken_) {
      return respond(connection, not_found_response(), std::nullopt);
    }
    // Set before the answer is written: the outcome is reported after the write, and a second
    // callback could arrive in between.
    callback_taken_ = true;
    SignInResult result = parse_sign_in_callback(request.target);
    // An error wins over a code when both are present. This picks just the page; the result goes
    // to the caller either way, also when it holds neither.
    const bool signed_in = result.code && !result.error;
    respond(connection, signed_in ? signed_in_response() : sign_in_failed_response(), std::move(result));
  }

  void respond(const ConnectionPtr& connection, const std::string& response, std::optional<SignInResult> result) {
    // async_write does not copy the bytes, so they are kept in the connection until the handler
    // has run.
    connection->response = response;
    asio::async_write(connection->socket, asio::buffer(connection->response),
                      [self = shared_from_this(), connection, result](std::error_code error, std::size_t) {
                        self->close(connection);
                        if (self->finished_ || !result) return;
                        // The outcome waits for the write, because finish closes the open sockets
                        // and would cut the page off. If the write fails, the parsed result is
                        // dropped and the sign-in fails.
                        if (error) return self->finish(SignInFailure{error.message()});
                        self->finish(*result);
                      });
  }

  // A head above the limit is never taken as the callback; the listener goes on waiting.
  void refuse_oversized(const ConnectionPtr& connection) {
    connection->response = head_too_large_response();
    asio::async_write(connection->socket, asio::buffer(connection->response),
                      [self = shared_from_this(), connection](std::error_code error, std::size_t) {
                        if (error || self->finished_) return self->close(connection);
                        std::error_code ignored;
                        // Ends just the sending side: the client sees the answer complete while
                        // its remaining data can still be read.
                        connection->socket.shutdown(tcp::socket::shutdown_send, ignored);
                        self->discard_rest(connection);
                      });
  }

  // Reads into the same buffer again and again until the client closes, an error occurs or the
  // limit is passed. With full 16 KiB reads, 64 of them reach exactly 1 MiB and the 65th closes
  // the connection.
  void discard_rest(const ConnectionPtr& connection) {
    connection->socket.async_read_some(
        asio::buffer(connection->discard_buffer),
        [self = shared_from_this(), connection](std::error_code error, std::size_t size) {
          connection->discarded += size;
          if (error || self->finished_ || connection->discarded > max_discarded_request) return self->close(connection);
          self->discard_rest(connection);
        });
  }

  // May run twice for one connection, as when close_oldest cuts off a read whose handler then
  // calls close too. Errors are therefore ignored, and removing an absent entry does nothing.
  void close(const ConnectionPtr& connection) {
    std::error_code ignored;
    connection->socket.shutdown(tcp::socket::shutdown_both, ignored);
    connection->socket.close(ignored);
    connections_.remove(connection);
  }

  void finish(SignInOutcome outcome) {
    // Set first, so that handlers already queued see it and stop. done_ comes last, when the port
    // and the connections have been released.
    finished_ = true;
    std::error_code ignored;
    acceptor_.close(ignored);
    deadline_.cancel();
    accept_pause_.cancel();
    for (const auto& connection : connections_) connection->socket.close(ignored);
    connections_.clear();
    done_(std::move(outcome));
  }

  // Declared before the acceptor and timers, because members are initialized in this order and
  // those are constructed from it.
  asio::strand<asio::any_io_executor> strand_;
  tcp::acceptor acceptor_;
  asio::steady_timer deadline_;
  asio::steady_timer accept_pause_;
  std::function<void(SignInOutcome)> done_;
  std::list<ConnectionPtr> connections_;  // oldest first
  bool callback_taken_ = false;
  bool finished_ = false;
};

}  // namespace

// Trailing slashes are cut from the base, so "base" and "base//" give the same address. The
// redirect is encoded because it is an address carried inside one query value.
std::string sign_in_start_address(std::string_view server_base, std::string_view provider, unsigned short port) {
  while (server_base.ends_with('/')) server_base.remove_suffix(1);
  const std::string redirect = "http://127.0.0.1:" + std::to_string(port) + "/cb";
  return std::string(server_base) + "/auth/oauth/" + percent_encode(provider) +
         "/start?return=" + percent_encode(redirect);
}

SignInResult parse_sign_in_callback(std::string_view target) {
  SignInResult result;
  const std::size_t question = target.find('?');
  // Without a query both fields stay unset, which differs from being present but empty.
  if (question == std::string_view::npos) return result;
  std::string_view query = target.substr(question + 1);
  // A second question mark ends the query: "/cb?code=a?x=1" gives the code "a".
  query = query.substr(0, query.find('?'));
  // Takes one field per round. For "code=a&x=1&code=b" the unknown key is skipped and the later
  // code replaces the earlier, leaving "b".
  while (true) {
    const std::size_t ampersand = query.find('&');
    const std::string_view field = query.substr(0, ampersand);
    const std::size_t equals = field.find('=');
    const std::string_view key = field.substr(0, equals);
    if (key == "code" || key == "error") {
      // A key without "=" counts as present with an empty value, so "/cb?error" sets error to ""
      // and the failure page is shown.
      std::string value = equals == std::string_view::npos ? std::string() : percent_decode(field.substr(equals + 1));
      // A value that is not valid UTF-8 after decoding becomes empty but still counts as present.
      if (!utf8::is_valid(value)) value.clear();
      (key == "code" ? result.code : result.error) = std::move(value);
    }
    if (ampersand == std::string_view::npos) break;
    query.remove_prefix(ampersand + 1);
  }
  return result;
}

// An unset field becomes null, while an empty one stays "".
Json to_json(const SignInResult& result) {
  const auto value = [](const std::optional<std::string>& text) { return text ? Json(*text) : Json(nullptr); };
  return {{"code", value(result.code)}, {"error", value(result.error)}};
}

void sign_in_through_loopback(const asio::any_io_executor& executor, const std::string& provider,
                              const std::string& server_base, LoopbackSignInOptions options,
                              std::function<void(SignInOutcome)> done) {
  if (!parse_http_url(server_base)) {
    return done(SignInFailure{"serverBase must be an http or https address"});
  }
  // The listener gets its own copy of done; the failures below use the parameter, as the listener
  // has not started and cannot report anything.
  auto listener = std::make_shared<LoopbackListener>(executor, done);
  if (const std::error_code error = listener->listen()) return done(SignInFailure{error.message()});
  // Listening comes before the browser, since the address needs the port. A browser that connects
  // before start is held in the system's queue until the first accept.
  if (!options.open_browser(sign_in_start_address(server_base, provider, listener->port()))) {
    listener.reset();  // the port is free before the caller hears of the failure
    return done(SignInFailure{"Could not open the browser for sign-in"});
  }
  // From here the pending handlers own the listener, so the local pointer may go out of scope.
  listener->start(options.timeout);
}

// A missing argument throws before any socket is opened, and the command runner turns that into a
// rejection.
void oauth_login_loopback_command(const Json& args, WorkerPool& pool, const ReplyPtr& reply) {
  const std::string command = "oauth_login_loopback";
  const std::string provider = require_string(command, args, "provider");
  const std::string server_base = require_string(command, args, "serverBase");
  LoopbackSignInOptions options{.open_browser = platform::open_with_default_handler};
  // The captured reply lives as long as the listener's callback, since the outcome usually comes
  // after this function has returned.
  sign_in_through_loopback(pool.executor(), provider, server_base, std::move(options), [reply](SignInOutcome outcome) {
    if (const auto* result = std::get_if<SignInResult>(&outcome)) {
      reply->resolve(to_json(*result));
    } else {
      reply->reject(std::get<SignInFailure>(outcome).message);
    }
  });
}

}  // namespace velmar
