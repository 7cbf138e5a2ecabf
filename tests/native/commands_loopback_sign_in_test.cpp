/*
 * Runs sign-ins against a loopback listener inside the test process, with the test playing the
 * browser. SignIn starts the flow on its own thread pool and turns the two callbacks, the opened
 * address and the final outcome, into futures that the test thread waits on. Tests take the
 * listener's port from the start address, send raw HTTP through exchange or get, then check the
 * outcome and the bytes sent back. Whether the listener is still open is read from /proc, so Linux
 * is required.
 */
#include <fcntl.h>
#include <gtest/gtest.h>

#include <asio/connect.hpp>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/thread_pool.hpp>
#include <asio/write.hpp>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <regex>
#include <set>
#include <sstream>

#include "commands/oauth_login_loopback.h"

namespace {

using asio::ip::tcp;
using namespace std::chrono_literals;
using velmar::SignInFailure;
using velmar::SignInOutcome;
using velmar::SignInResult;

// Starts a sign-in whose "browser" is the test: the opener only records the start address.
class SignIn {
 public:
  explicit SignIn(std::string server_base = "https://sync.example/api/v1", std::string provider = "google",
                  std::chrono::milliseconds timeout = 10s, bool browser_opens = true) {
    // A promise takes one value, so a second call of the opener or of the completion callback
    // would throw std::future_error; each may come once at most.
    velmar::LoopbackSignInOptions options{.open_browser =
                                              [this, browser_opens](const std::string& address) {
                                                opened_.set_value(address);
                                                return browser_opens;
                                              },
                                          .timeout = timeout};
    velmar::sign_in_through_loopback(pool_.get_executor(), provider, server_base, std::move(options),
                                     [this](SignInOutcome outcome) { done_.set_value(std::move(outcome)); });
  }
  // Both callbacks capture this, so the pool has to run dry before the promises are destroyed. A
  // sign-in that has not ended can keep join waiting up to its timeout.
  ~SignIn() { pool_.join(); }

  // A future gives its value once, so the address is kept for later calls. The wait has no limit:
  // call this where the sign-in is expected to reach the opener.
  std::string start_address() {
    if (!start_address_) start_address_ = address_.get();
    return *start_address_;
  }

  unsigned short port() {
    std::smatch match;
    const std::string address = start_address();
    // The redirect is itself a query value, hence the percent-encoding: an address ending in
    // %3A4321%2Fcb yields 4321. The closing $ demands that nothing follows the path.
    if (!std::regex_search(address, match, std::regex("return=http%3A%2F%2F127\\.0\\.0\\.1%3A([0-9]+)%2Fcb$"))) {
      throw std::runtime_error("no redirect address in " + address);
    }
    return static_cast<unsigned short>(std::stoi(match[1]));
  }

  // After start_address() has taken the value, address_ has no shared state left and must not be
  // waited on, so the cached copy is asked first.
  bool browser_was_opened() { return start_address_.has_value() || address_.wait_for(0s) == std::future_status::ready; }

  bool finished() { return outcome_.wait_for(0s) == std::future_status::ready; }

  // Call once per SignIn, and finished() only before it, since get() uses up the future. The limit
  // turns a sign-in that hangs into an exception.
  SignInOutcome outcome(std::chrono::milliseconds wait = 10s) {
    if (outcome_.wait_for(wait) != std::future_status::ready) throw std::runtime_error("sign-in did not end");
    return outcome_.get();
  }

  SignInResult result() {
    SignInOutcome ended = outcome();
    if (const auto* failure = std::get_if<SignInFailure>(&ended)) throw std::runtime_error(failure->message);
    return std::get<SignInResult>(ended);
  }

 private:
  asio::thread_pool pool_{2};
  std::promise<std::string> opened_;
  std::future<std::string> address_ = opened_.get_future();
  std::optional<std::string> start_address_;
  std::promise<SignInOutcome> done_;
  std::future<SignInOutcome> outcome_ = done_.get_future();
};

tcp::socket connect_to(asio::io_context& io, unsigned short port) {
  tcp::socket socket(io);
  socket.connect({asio::ip::address_v4::loopback(), port});
  return socket;
}

// Reads until the listener closes the connection. Asio reports that normal end as an error too, so
// the error is dropped and whatever arrived is returned.
std::string read_to_end(tcp::socket& socket) {
  std::string response;
  std::error_code error;
  asio::read(socket, asio::dynamic_buffer(response), error);
  return response;
}

// Sends the parts with a pause between them and answers what the listener sent back.
std::string exchange(unsigned short port, const std::vector<std::string>& parts) {
  asio::io_context io;
  tcp::socket socket = connect_to(io, port);
  for (const std::string& part : parts) {
    asio::write(socket, asio::buffer(part));
    // Comparing addresses finds the last part even when two parts hold equal text. Without the
    // pause the parts could reach the listener in a single read.
    if (&part != &parts.back()) std::this_thread::sleep_for(30ms);
  }
  return read_to_end(socket);
}

std::string get(unsigned short port, const std::string& target) {
  return exchange(port, {"GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAccept: text/html\r\n\r\n"});
}

// The descriptor by which this process holds a listening socket on the loopback port. Other
// processes on the machine may take a freed port at once, so binding it again proves nothing.
std::optional<int> listening_descriptor(unsigned short port) {
  char local[16];
  std::snprintf(local, sizeof local, "0100007F:%04X", port);
  std::ifstream table("/proc/net/tcp");
  std::string line;
  std::getline(table, line);  // header
  std::set<std::string> inodes;
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string slot, local_address, remote_address, state, queues, timer, retransmits, uid, timeout, inode;
    fields >> slot >> local_address >> remote_address >> state >> queues >> timer >> retransmits >> uid >> timeout >>
        inode;
    // State 0A means listening; accepted connections share the local address but have another
    // state. The inode is spelt as the links in /proc/self/fd name a socket, such as
    // socket:[12345].
    if (local_address == local && state == "0A") inodes.insert("socket:[" + inode + "]");
  }
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    // A descriptor may vanish between listing and reading; the error then leaves an empty path,
    // which matches no entry.
    if (inodes.contains(std::filesystem::read_symlink(entry.path(), error).string())) {
      return std::stoi(entry.path().filename().string());
    }
  }
  return std::nullopt;
}

bool listening_here(unsigned short port) { return listening_descriptor(port).has_value(); }

std::string body_of(const std::string& response) { return response.substr(response.find("\r\n\r\n") + 4); }

struct StartAddressCase {
  std::string label;
  std::string server_base;
  std::string provider;
  std::string address;
};

class StartAddress : public ::testing::TestWithParam<StartAddressCase> {};

TEST_P(StartAddress, EncodesProviderAndRedirect) {
  EXPECT_EQ(velmar::sign_in_start_address(GetParam().server_base, GetParam().provider, 4321), GetParam().address);
}

// Labels become part of the test names, so they keep to letters and underscores. All trailing
// slashes of the base are dropped. The provider is encoded byte by byte outside the unreserved
// characters: C3 BC gives %C3%BC, and a slash gives %2F instead of a new path segment.
INSTANTIATE_TEST_SUITE_P(
    LoopbackSignIn, StartAddress,
    ::testing::Values(
        StartAddressCase{
            "plain", "https://sync.example/api/v1", "google",
            "https://sync.example/api/v1/auth/oauth/google/start?return=http%3A%2F%2F127.0.0.1%3A4321%2Fcb"},
        StartAddressCase{
            "trailing_slashes", "https://sync.example/api/v1///", "google",
            "https://sync.example/api/v1/auth/oauth/google/start?return=http%3A%2F%2F127.0.0.1%3A4321%2Fcb"},
        StartAddressCase{"space_and_reserved", "http://127.0.0.1:3000", "my provider/x?",
                         "http://127.0.0.1:3000/auth/oauth/my%20provider%2Fx%3F/start?return="
                         "http%3A%2F%2F127.0.0.1%3A4321%2Fcb"},
        StartAddressCase{"unreserved_and_utf8", "http://h", "a-b.c_d~\xC3\xBC",
                         "http://h/auth/oauth/a-b.c_d~%C3%BC/start?return=http%3A%2F%2F127.0.0.1%3A4321%2Fcb"}),
    [](const auto& info) { return info.param.label; });

TEST(LoopbackSignIn, OpensTheStartAddressOfItsListener) {
  SignIn sign_in("https://sync.example/api/v1/", "apple");
  const unsigned short port = sign_in.port();
  EXPECT_EQ(sign_in.start_address(), velmar::sign_in_start_address("https://sync.example/api/v1", "apple", port));
  const auto listener = listening_descriptor(port);
  ASSERT_TRUE(listener);
  EXPECT_TRUE(::fcntl(*listener, F_GETFD) & FD_CLOEXEC) << "the browser must not inherit the listener";
  EXPECT_NE(get(port, "/cb?code=1"), "");
  EXPECT_EQ(sign_in.result().code, "1");
}

TEST(LoopbackSignIn, BrowserThatCannotBeOpenedRejectsAndClosesTheListener) {
  SignIn sign_in("https://sync.example", "google", 10s, false);
  // The opener records the address before it returns false, so the port is known although the
  // sign-in fails.
  const unsigned short port = sign_in.port();
  const auto outcome = sign_in.outcome();
  ASSERT_TRUE(std::holds_alternative<SignInFailure>(outcome));
  EXPECT_EQ(std::get<SignInFailure>(outcome).message, "Could not open the browser for sign-in");
  // Checked as soon as the outcome arrives, so the listener has to be closed before the failure is
  // reported.
  EXPECT_FALSE(listening_here(port));
}

class ServerBaseCheck : public ::testing::TestWithParam<std::string> {};

TEST_P(ServerBaseCheck, RejectsAnythingButHttpAndHttpsBeforeOpeningTheBrowser) {
  SignIn sign_in(GetParam());
  const auto outcome = sign_in.outcome();
  ASSERT_TRUE(std::holds_alternative<SignInFailure>(outcome));
  EXPECT_NE(std::get<SignInFailure>(outcome).message.find("serverBase"), std::string::npos);
  // port() would block here, as no address is published; this call only polls.
  EXPECT_FALSE(sign_in.browser_was_opened());
}

INSTANTIATE_TEST_SUITE_P(LoopbackSignIn, ServerBaseCheck,
                         ::testing::Values("", "ftp://sync.example", "file:///etc/passwd", "javascript:alert(1)",
                                           "http://", "sync.example/api", "https://sync.example/\napi"));

// An absent optional means the parameter was not recognised in the query; an empty string means it
// was there without a usable value, as in "/cb?code".
struct CallbackCase {
  std::string target;
  std::optional<std::string> code;
  std::optional<std::string> error;
};

// gtest finds this by argument-dependent lookup when it prints a parameter. Targets may hold raw
// bytes, so those outside printable ASCII are escaped: 0xFF prints as \xff.
void PrintTo(const CallbackCase& c, std::ostream* os) {
  for (const unsigned char byte : c.target) {
    if (byte >= 0x20 && byte < 0x7F) {
      *os << byte;
    } else {
      *os << "\\x" << std::hex << static_cast<int>(byte) << std::dec;
    }
  }
}

class CallbackTargets : public ::testing::TestWithParam<CallbackCase> {};

TEST_P(CallbackTargets, AnswerCodeAndErrorAndTheMatchingPage) {
  SignIn sign_in;
  const std::string response = get(sign_in.port(), GetParam().target);
  const SignInResult result = sign_in.result();
  EXPECT_EQ(result.code, GetParam().code);
  EXPECT_EQ(result.error, GetParam().error);
  // An error outweighs a code: "code=c1&error=late" returns both values but shows the failure
  // page. An empty code still counts as signed in.
  const bool signed_in = GetParam().code && !GetParam().error;
  EXPECT_NE(body_of(response).find(signed_in ? "<h3>Signed in</h3>" : "<h3>Sign-in failed</h3>"), std::string::npos)
      << response;
}

// The last of several equal names wins, and a value runs from the first "=", so "a=b=c" stays
// whole. A plus sign is no space. Broken escapes stay as text: "%4a%4B%zz%" gives "JK%zz%". An
// escape that decodes to invalid UTF-8 empties the value, while raw invalid bytes become U+FFFD
// one by one. A second "?" ends the query. Names are case-sensitive and are not decoded, so
// "%63ode" is not "code".
INSTANTIATE_TEST_SUITE_P(LoopbackSignIn, CallbackTargets,
                         ::testing::Values(CallbackCase{"/cb?code=abc%2Fdef&state=x", "abc/def", std::nullopt},
                                           CallbackCase{"/cb?error=access_denied", std::nullopt, "access_denied"},
                                           CallbackCase{"/cb?code=c1&error=late", "c1", "late"},
                                           CallbackCase{"/cb?code=1&code=2", "2", std::nullopt},
                                           CallbackCase{"/cb?code", "", std::nullopt},
                                           CallbackCase{"/cb?code=a+b", "a+b", std::nullopt},
                                           CallbackCase{"/cb?code=%FF", "", std::nullopt},
                                           // raw bytes that are not UTF-8 are replaced, so the answer stays valid JSON
                                           CallbackCase{"/cb?code=a\xFF\xC3"
                                                        "b",
                                                        "a\uFFFD\uFFFD"
                                                        "b",
                                                        std::nullopt},
                                           CallbackCase{"/cb?code=%4a%4B%zz%", "JK%zz%", std::nullopt},
                                           CallbackCase{"/cb?code=a=b=c", "a=b=c", std::nullopt},
                                           CallbackCase{"/cb?code=x?error=y", "x", std::nullopt},
                                           CallbackCase{"/cb?%63ode=x&Code=y", std::nullopt, std::nullopt},
                                           CallbackCase{"/cb?state=only", std::nullopt, std::nullopt},
                                           CallbackCase{"/cb", std::nullopt, std::nullopt}));

TEST(LoopbackSignIn, SuccessAnswerIsTheFixedPage) {
  SignIn sign_in;
  const std::string response = get(sign_in.port(), "/cb?code=ok");
  const std::string head =
      "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: 282\r\nConnection: close\r\n\r\n";
  // Compared exactly, because a client that reads to the end of the connection would not notice a
  // wrong Content-Length. The head must match before the page behind it is cut out.
  ASSERT_EQ(response.substr(0, head.size()), head);
  const std::string page = response.substr(head.size());
  EXPECT_EQ(page.size(), 282u);
  for (const char* part : {"<title>Velmar</title>", "text-align:center", "sans-serif", "48px", "#0f172a",
                           "<h3>Signed in</h3>", "<p>You can close this tab and return to Velmar.</p>"}) {
    EXPECT_NE(page.find(part), std::string::npos) << part;
  }
  EXPECT_EQ(sign_in.result().code, "ok");
}

TEST(LoopbackSignIn, OtherRequestsAreAnsweredNotFoundWhileWaitingGoesOn) {
  SignIn sign_in;
  const unsigned short port = sign_in.port();
  // These miss on method, path or form. The codes some of them carry must not reach the result, so
  // the real callback below uses a value of its own.
  for (const std::string request :
       {"GET /favicon.ico HTTP/1.1\r\n\r\n", "POST /cb?code=post HTTP/1.1\r\n\r\n",
        "HEAD /cb?code=head HTTP/1.1\r\n\r\n", "GET\r\n\r\n", "GET /cbx?code=1 HTTP/1.1\r\n\r\n",
        "GET /cb/?code=1 HTTP/1.1\r\n\r\n", "\r\n\r\n"}) {
    EXPECT_TRUE(exchange(port, {request}).starts_with("HTTP/1.1 404 Not Found\r\n")) << request;
    EXPECT_FALSE(sign_in.finished()) << request;
  }
  get(port, "/cb?code=final");
  EXPECT_EQ(sign_in.result().code, "final");
}

TEST(LoopbackSignIn, RequestLineIsReadToItsEnd) {
  SignIn sign_in;
  // The cuts fall inside the name "code", inside "error" and before the blank line, so parsing
  // after the first read would miss both parameters.
  exchange(sign_in.port(), {"GET /cb?co", "de=split&er", "ror=none HTTP/1.1\r\nHost: 127.0.0.1\r\n", "\r\n"});
  const SignInResult result = sign_in.result();
  EXPECT_EQ(result.code, "split");
  EXPECT_EQ(result.error, "none");
}

// "GET /cb?code=xxx… HTTP/1.1" and the blank line, `size` bytes in all.
std::string callback_request_of_size(std::size_t size) {
  // Start and end take 13 bytes each, so 8192 bytes leave 8166 for the code. A size below 26 would
  // make the subtraction wrap around.
  const std::string start = "GET /cb?code=";
  const std::string end = " HTTP/1.1\r\n\r\n";
  return start + std::string(size - start.size() - end.size(), 'x') + end;
}

struct HeadSizeCase {
  std::string label;
  std::size_t head_bytes;
  bool taken;
};

class RequestHeadSize : public ::testing::TestWithParam<HeadSizeCase> {};

TEST_P(RequestHeadSize, HeadsAboveEightKibAreRefusedAndTheListenerGoesOnWaiting) {
  SignIn sign_in;
  const std::string request = callback_request_of_size(GetParam().head_bytes);
  // The whole request is written before anything is read, so even in the megabyte case the
  // listener must not cut the client off while it is still sending.
  const std::string response = exchange(sign_in.port(), {request});
  if (GetParam().taken) {
    EXPECT_TRUE(response.starts_with("HTTP/1.1 200 OK\r\n")) << response.substr(0, 40);
    EXPECT_EQ(sign_in.result().code, request.substr(13, request.size() - 13 - 13));
    return;
  }
  EXPECT_TRUE(response.starts_with("HTTP/1.1 431 Request Header Fields Too Large\r\n")) << response.substr(0, 40);
  EXPECT_FALSE(sign_in.finished());
  get(sign_in.port(), "/cb?code=after-oversized");
  EXPECT_EQ(sign_in.result().code, "after-oversized");
}

INSTANTIATE_TEST_SUITE_P(LoopbackSignIn, RequestHeadSize,
                         ::testing::Values(HeadSizeCase{"at_the_limit", 8 * 1024, true},
                                           HeadSizeCase{"one_byte_above", 8 * 1024 + 1, false},
                                           HeadSizeCase{"one_megabyte", 1024 * 1024, false}),
                         [](const auto& info) { return info.param.label; });

TEST(LoopbackSignIn, SilentConnectionDoesNotHoldUpTheCallback) {
  SignIn sign_in;
  asio::io_context io;
  // Stays open and silent until the test ends, so the callback gets through only if the listener
  // does not serve connections strictly one after another.
  tcp::socket silent = connect_to(io, sign_in.port());
  get(sign_in.port(), "/cb?code=after-silent");
  EXPECT_EQ(sign_in.result().code, "after-silent");
}

// The iterator's own descriptor is counted too, but equally in both measurements, so it cancels
// out in a difference.
std::size_t open_descriptors() {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
}

TEST(LoopbackSignIn, IdleConnectionsTakeABoundedNumberOfDescriptorsAndTheCallbackStillComes) {
  SignIn sign_in;
  const unsigned short port = sign_in.port();
  asio::io_context io;
  tcp::socket with_reactor(io, tcp::v4());  // the client's own reactor opens its descriptors first
  const std::size_t before = open_descriptors();
  std::vector<tcp::socket> idle;
  // Both ends live in this process, so an idle connection costs a client and a listener
  // descriptor. 300 - 32 - 1 = 267 is the newest connection that must be closed; 268 to 299 are
  // the 32 that may stay.
  constexpr std::size_t opened = 300, cap = 32;
  for (std::size_t i = 0; i < opened; ++i) idle.push_back(connect_to(io, port));
  // Once the listener has taken them all, it has closed every one but the newest ones within its cap.
  tcp::socket& last_closed = idle[opened - cap - 1];
  std::error_code error;
  char byte = 0;
  // Blocks until the listener closes that connection, so the descriptors are counted after the
  // closing and not in the middle of it.
  asio::read(last_closed, asio::buffer(&byte, 1), error);
  EXPECT_EQ(error, asio::error::eof);
  // Give or take a descriptor the runtime opens on its own (it was 300 before the cap).
  EXPECT_LE(open_descriptors() - before - opened, cap + 2);
  get(port, "/cb?code=after-idle");
  EXPECT_EQ(sign_in.result().code, "after-idle");
}

TEST(LoopbackSignIn, TimesOutAndFreesThePort) {
  SignIn sign_in("https://sync.example", "google", 150ms);
  const unsigned short port = sign_in.port();
  EXPECT_TRUE(listening_here(port));
  const auto outcome = sign_in.outcome(5s);
  ASSERT_TRUE(std::holds_alternative<SignInFailure>(outcome));
  EXPECT_EQ(std::get<SignInFailure>(outcome).message, "Sign-in timed out");
  EXPECT_FALSE(listening_here(port));
}

}  // namespace
