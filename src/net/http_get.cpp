/*
 * Sends a GET over plain TCP or TLS and reports the status code, or a text saying why there is
 * none. A request is posted to one background thread, where its exchange starts a timer and asks
 * for one of its server's slots. With a slot it resolves, connects, shakes hands for https, writes
 * and reads the head, each step begun by the handler of the one before. Success, failure and
 * time-out all end in finish(), which passes the slot on. Queues and exchanges have no locks, so
 * they may be touched on that thread only.
 */
#include "net/http_get.h"

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <asio/connect.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/read_until.hpp>
#include <asio/ssl.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <thread>

namespace velmar {
namespace {

using asio::ip::tcp;

// One thread runs every exchange; none of them blocks it.
class NetworkThread {
 public:
  // Never destroyed: its detached thread may still run handlers while the process exits.
  static NetworkThread& get() {
    static NetworkThread* network = new NetworkThread;
    return *network;
  }
  asio::io_context& io() { return io_; }
  asio::ssl::context& tls() { return tls_; }

 private:
  // The guard counts as outstanding work, so run() does not return while no exchange is pending.
  // The thread starts in the constructor's body, after the members it uses have been built.
  NetworkThread() : work_(asio::make_work_guard(io_)) {
    tls_.set_default_verify_paths();
    tls_.set_verify_mode(asio::ssl::verify_peer);
    thread_ = std::thread([this] {
      for (;;) {
        try {
          // After a handler has thrown, run() may be called again without a restart, and the loop
          // does so for the exchanges that remain.
          io_.run();
          return;
        } catch (...) {  // a handler's failure ends its exchange only
        }
      }
    });
    thread_.detach();  // lives as long as the process
  }

  asio::io_context io_;
  asio::executor_work_guard<asio::io_context::executor_type> work_;
  asio::ssl::context tls_{asio::ssl::context::tls_client};
  std::thread thread_;
};

// An exchange that may wait for its turn with its server.
class Queued {
 public:
  virtual ~Queued() = default;
  // Starts it; false when it has ended meanwhile (its time-out passed while it waited).
  virtual bool begin() = 0;
};

// Exchanges under way and waiting, by server; used on the network thread only.
class Admission {
 public:
  // Never destroyed, like the network thread whose handlers use it.
  static Admission& get() {
    static Admission* admission = new Admission;
    return *admission;
  }

  // Starts it now, or when an exchange with the same server ends; the refusal when too many wait.
  std::optional<std::string> enter(const std::string& server, std::shared_ptr<Queued> exchange) {
    Server& known = servers_[server];
    if (known.under_way < http_exchanges_per_server) {
      ++known.under_way;
      if (!exchange->begin()) leave(server);
      return std::nullopt;
    }
    // With 4 exchanges under way and 64 waiting, a server's 69th is refused. The second limit
    // counts the waiting ones of all servers: four servers with 64 each reach 256, and then a
    // server with an empty queue also refuses once its 4 slots are taken.
    if (known.waiting.size() >= http_waiting_per_server || waiting_ >= http_waiting) {
      return "Too many requests to " + server + " at once";
    }
    known.waiting.push_back(std::move(exchange));
    ++waiting_;
    return std::nullopt;
  }

  // An exchange that was under way has ended: the next one waiting for its server starts.
  void leave(const std::string& server) {
    Server& known = servers_[server];
    --known.under_way;
    // An exchange that timed out while waiting stays queued, and counts towards the limits, until
    // it comes up here; begin() answers false, its slot is taken back and the next one is tried.
    // The first that does start takes over the freed slot.
    while (!known.waiting.empty()) {
      std::shared_ptr<Queued> next = std::move(known.waiting.front());
      known.waiting.pop_front();
      --waiting_;
      ++known.under_way;
      if (next->begin()) return;
      --known.under_way;
    }
    // The loop ends here only with an empty queue, so no waiting exchange is dropped with the
    // entry. `known` dangles after the erase.
    if (known.under_way == 0) servers_.erase(server);
  }

 private:
  struct Server {
    std::size_t under_way = 0;
    std::deque<std::shared_ptr<Queued>> waiting;
  };
  std::map<std::string, Server> servers_;
  std::size_t waiting_ = 0;
};

// "HTTP/1.x NNN ..." -> NNN
std::optional<int> status_of(const std::string& head) {
  // In "HTTP/1.1 204 No Content" index 8 is the blank, and indexes 9 to 11 build 2, 20, 204. The
  // size test keeps these reads inside the text.
  if (!head.starts_with("HTTP/1.") || head.size() < 12 || head[8] != ' ') return std::nullopt;
  int status = 0;
  for (std::size_t i = 9; i < 12; ++i) {
    if (head[i] < '0' || head[i] > '9') return std::nullopt;
    status = status * 10 + (head[i] - '0');
  }
  return status;
}

std::string host_header(const HttpUrl& url) {
  // Brackets keep the colons of an IPv6 host apart from the one before the port. Plain http on
  // port 8080 gives "host:8080", on port 80 just "host".
  const bool ipv6 = url.host.find(':') != std::string::npos;
  const std::string host = ipv6 ? "[" + url.host + "]" : url.host;
  const bool default_port = (url.scheme == "https" && url.port == 443) || (url.scheme == "http" && url.port == 80);
  return default_port ? host : host + ":" + std::to_string(url.port);
}

// Stream is tcp::socket for http and an ssl::stream around one for https. Pending handlers and the
// waiting queue hold shared pointers to the exchange and so keep it alive; it must be owned by a
// shared_ptr before start() is called.
template <typename Stream>
class Exchange : public Queued, public std::enable_shared_from_this<Exchange<Stream>> {
 public:
  Exchange(Stream stream, HttpUrl url, std::function<void(HttpStatusOutcome)> done)
      : stream_(std::move(stream)),
        resolver_(NetworkThread::get().io()),
        deadline_(NetworkThread::get().io()),
        url_(std::move(url)),
        server_(url_.host + ":" + std::to_string(url_.port)),
        done_(std::move(done)) {}

  // The time-out counts from here, also while the exchange waits for its turn.
  void start(std::chrono::milliseconds timeout) {
    deadline_.expires_after(timeout);
    deadline_.async_wait([self = this->shared_from_this()](std::error_code error) {
      if (!error) self->finish("Request to " + self->server_ + " timed out");
    });
    if (auto refusal = Admission::get().enter(server_, this->shared_from_this())) finish(std::move(*refusal));
  }

  bool begin() override {
    if (finished_) return false;
    // Set before the first step, so that finish() gives back the slot Admission has just counted.
    // An exchange that was refused or ended in the queue leaves it false and gives none back.
    under_way_ = true;
    request_ = "GET " + url_.target + " HTTP/1.1\r\nHost: " + host_header(url_) +
               "\r\nAccept: */*\r\nConnection: close\r\nUser-Agent: velmar\r\n\r\n";
    resolver_.async_resolve(
        url_.host, std::to_string(url_.port),
        [self = this->shared_from_this()](std::error_code error, tcp::resolver::results_type found) {
          if (error) return self->finish("Could not connect to " + self->server_);
          self->connect(found);
        });
    return true;
  }

 private:
  auto& socket() { return stream_.lowest_layer(); }

  void connect(const tcp::resolver::results_type& found) {
    asio::async_connect(socket(), found,
                        [self = this->shared_from_this()](std::error_code error, const tcp::endpoint&) {
                          if (error) return self->finish("Could not connect to " + self->server_);
                          self->secure();
                        });
  }

  void secure() {
    if constexpr (std::is_same_v<Stream, tcp::socket>) {
      send();
    } else {
      // Both settings must precede the handshake: the name tells the server which host is wanted,
      // and the callback checks that the certificate was issued for it.
      SSL_set_tlsext_host_name(stream_.native_handle(), url_.host.c_str());
      stream_.set_verify_callback(asio::ssl::host_name_verification(url_.host));
      stream_.async_handshake(asio::ssl::stream_base::client, [self = this->shared_from_this()](std::error_code error) {
        if (!error) return self->send();
        const bool unverified =
            error.category() == asio::error::get_ssl_category() &&
            ERR_GET_REASON(static_cast<unsigned long>(error.value())) == SSL_R_CERTIFICATE_VERIFY_FAILED;
        self->finish(unverified ? "The certificate of " + self->server_ + " could not be verified"
                                : "TLS connection to " + self->server_ + " failed");
      });
    }
  }

  void send() {
    asio::async_write(stream_, asio::buffer(request_),
                      [self = this->shared_from_this()](std::error_code error, std::size_t) {
                        if (error)
                          return self->finish("Connection to " + self->server_ + " lost while sending the request");
                        self->read_head();
                      });
  }

  void read_head() {
    asio::async_read_until(stream_, asio::dynamic_buffer(head_, http_max_head_bytes), "\r\n\r\n",
                           [self = this->shared_from_this()](std::error_code error, std::size_t) {
                             if (error == asio::error::not_found) {
                               return self->finish("The answer of " + self->server_ + " has headers above " +
                                                   std::to_string(http_max_head_bytes / 1024) + " KiB");
                             }
                             if (error) {
                               return self->finish("Connection to " + self->server_ + " lost while reading the answer");
                             }
                             const auto status = status_of(self->head_);
                             if (!status) return self->finish("The answer of " + self->server_ + " is not HTTP");
                             self->finish(*status);
                           });
  }

  void finish(HttpStatusOutcome outcome) {
    // Closing the socket below makes a pending operation's handler run with an error and call
    // finish() again; the flag lets only the first outcome through to done_.
    if (finished_) return;
    finished_ = true;
    deadline_.cancel();
    resolver_.cancel();
    std::error_code ignored;
    socket().close(ignored);
    // The slot is passed on before the callback runs, so a done_ that throws cannot keep it taken.
    if (under_way_) Admission::get().leave(server_);
    done_(std::move(outcome));
  }

  Stream stream_;
  tcp::resolver resolver_;
  asio::steady_timer deadline_;
  HttpUrl url_;
  std::string server_;
  std::function<void(HttpStatusOutcome)> done_;
  // These strings are members because the asynchronous write and read still use them after send()
  // and read_head() have returned.
  std::string request_;
  std::string head_;
  bool under_way_ = false;
  bool finished_ = false;
};

}  // namespace

void http_get_status(const HttpUrl& url, std::chrono::milliseconds timeout,
                     std::function<void(HttpStatusOutcome)> done) {
  NetworkThread& network = NetworkThread::get();
  asio::post(network.io(), [url, timeout, done = std::move(done), &network]() mutable {
    if (url.scheme == "https") {
      using Tls = asio::ssl::stream<tcp::socket>;
      std::make_shared<Exchange<Tls>>(Tls(network.io(), network.tls()), url, std::move(done))->start(timeout);
    } else {
      std::make_shared<Exchange<tcp::socket>>(tcp::socket(network.io()), url, std::move(done))->start(timeout);
    }
  });
}

}  // namespace velmar
