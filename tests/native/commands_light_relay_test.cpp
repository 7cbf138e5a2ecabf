#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <future>
#include <thread>

#include "commands/billiard_toggle_light.h"
#include "commands/command_error.h"
#include "commands/invoke_handler.h"
#include "commands_test_support.h"

namespace {

using namespace std::chrono_literals;
using velmar::Json;

// A relay board on 127.0.0.1 that records the targets it was asked for.
class FakeRelay {
 public:
  FakeRelay() {
    server_.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      std::unique_lock lock(mutex_);
      targets_.push_back(request.target);
      released_.wait_for(lock, hold_, [this] { return releasing_; });
      response.status = status_;
      if (status_ == 302) response.set_header("Location", "/redirected");
      if (!endless_body_) return response.set_content("ok", "text/plain");
      response.set_chunked_content_provider("text/plain", [this](std::size_t, httplib::DataSink& sink) {
        const std::string chunk(64 * 1024, 'x');
        if (!sink.write(chunk.data(), chunk.size())) return false;
        streamed_ += chunk.size();
        return true;
      });
    });
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // Stopping a server that has not begun to listen would leave it listening.
    while (!server_.is_running()) std::this_thread::sleep_for(1ms);
  }
  ~FakeRelay() {
    {
      std::lock_guard lock(mutex_);
      releasing_ = true;
    }
    released_.notify_all();
    server_.stop();
    thread_.join();
  }

  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  void answer_with(int status) { status_ = status; }
  void hold_answers_for(std::chrono::milliseconds hold) { hold_ = hold; }
  // Answers with a body that never ends.
  void stream_endless_body() { endless_body_ = true; }
  std::size_t streamed_bytes() const { return streamed_; }
  std::vector<std::string> targets() {
    std::lock_guard lock(mutex_);
    return targets_;
  }

 private:
  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
  std::mutex mutex_;
  std::condition_variable released_;
  bool releasing_ = false;
  std::chrono::milliseconds hold_ = 0ms;
  int status_ = 200;
  bool endless_body_ = false;
  std::atomic<std::size_t> streamed_ = 0;
  std::vector<std::string> targets_;
};

// Switches the light and answers the rejection text, or nullopt when it resolved.
std::optional<std::string> toggle(const std::string& driver, const std::string& config, bool on,
                                  std::chrono::milliseconds timeout = 5s) {
  try {
    std::promise<std::optional<std::string>> outcome;
    velmar::toggle_table_light(driver, config, on, {.timeout = timeout},
                               [&outcome](std::optional<std::string> error) { outcome.set_value(std::move(error)); });
    return outcome.get_future().get();
  } catch (const std::exception& error) {
    return error.what();
  }
}

TEST(LightRelay, AddressOfTheBoardFollowsTheConfigurationAsIs) {
  EXPECT_EQ(velmar::relay_address({{"url", "http://10.0.0.5"}, {"pin", 2}}, true), "http://10.0.0.5/?pin=2&state=1");
  EXPECT_EQ(velmar::relay_address({{"url", "http://10.0.0.5/"}, {"pin", "3"}}, false),
            "http://10.0.0.5//?pin=3&state=0");
  EXPECT_EQ(velmar::relay_address(Json::array(), true), "/?pin=1&state=1");
}

struct PinCase {
  std::string label;
  Json pin;  // null: absent
  bool on;
  std::string target;
};

class RelayPins : public ::testing::TestWithParam<PinCase> {};

TEST_P(RelayPins, SendOneGetWithPinAndState) {
  FakeRelay relay;
  Json config = {{"url", relay.url()}, {"label", "ignored"}};
  if (!GetParam().pin.is_null()) config["pin"] = GetParam().pin;
  EXPECT_EQ(toggle("http_relay", config.dump(), GetParam().on), std::nullopt);
  EXPECT_EQ(relay.targets(), std::vector<std::string>{GetParam().target});
}

INSTANTIATE_TEST_SUITE_P(
    LightRelay, RelayPins,
    ::testing::Values(
        PinCase{"number", 2, true, "/?pin=2&state=1"}, PinCase{"text", "3", false, "/?pin=3&state=0"},
        PinCase{"leading_zeros", "007", true, "/?pin=7&state=1"},
        PinCase{"largest", "18446744073709551615", true, "/?pin=18446744073709551615&state=1"},
        PinCase{"absent", nullptr, true, "/?pin=1&state=1"}, PinCase{"empty_text", "", true, "/?pin=1&state=1"},
        PinCase{"letters", "abc", true, "/?pin=1&state=1"}, PinCase{"signed_text", "+5", true, "/?pin=1&state=1"},
        PinCase{"negative", -1, true, "/?pin=1&state=1"}, PinCase{"fraction", 2.5, true, "/?pin=1&state=1"},
        PinCase{"whole_float", 2.0, true, "/?pin=1&state=1"},
        PinCase{"too_large_text", "18446744073709551616", true, "/?pin=1&state=1"},
        PinCase{"boolean", true, false, "/?pin=1&state=0"}),
    [](const auto& info) { return info.param.label; });

TEST(LightRelay, UrlEndingInSlashGivesTwoSlashes) {
  FakeRelay relay;
  EXPECT_EQ(toggle("http_relay", Json{{"url", relay.url() + "/"}, {"pin", 4}}.dump(), true), std::nullopt);
  EXPECT_EQ(relay.targets(), std::vector<std::string>{"//?pin=4&state=1"});
}

struct StatusCase {
  int status;
  std::optional<std::string> rejection;
};

void PrintTo(const StatusCase& c, std::ostream* os) { *os << "status " << c.status; }

class RelayStatus : public ::testing::TestWithParam<StatusCase> {};

TEST_P(RelayStatus, OnlySuccessResolvesAndRedirectsAreNotFollowed) {
  FakeRelay relay;
  relay.answer_with(GetParam().status);
  EXPECT_EQ(toggle("http_relay", Json{{"url", relay.url()}}.dump(), true), GetParam().rejection);
  EXPECT_EQ(relay.targets().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(LightRelay, RelayStatus,
                         ::testing::Values(StatusCase{200, std::nullopt}, StatusCase{204, std::nullopt},
                                           StatusCase{302, "HTTP 302"}, StatusCase{404, "HTTP 404"},
                                           StatusCase{500, "HTTP 500"}));

struct BadConfigCase {
  std::string label;
  std::string config;
  std::string rejection_part;
};

class RelayBadConfig : public ::testing::TestWithParam<BadConfigCase> {};

TEST_P(RelayBadConfig, RejectsWithoutARequest) {
  FakeRelay relay;
  std::string config = GetParam().config;
  if (const auto at = config.find("RELAY"); at != std::string::npos) config.replace(at, 5, relay.url().substr(7));
  const auto rejection = toggle("http_relay", config, true);
  ASSERT_TRUE(rejection);
  EXPECT_NE(rejection->find(GetParam().rejection_part), std::string::npos) << *rejection;
  EXPECT_TRUE(relay.targets().empty());
}

const std::string url_rejection = "Relay URL must be an absolute http or https address";

INSTANTIATE_TEST_SUITE_P(
    LightRelay, RelayBadConfig,
    ::testing::Values(BadConfigCase{"not_json", "{url:", "parse error"},
                      BadConfigCase{"empty_object", "{}", url_rejection},
                      BadConfigCase{"not_an_object", "[\"http://RELAY\"]", url_rejection},
                      BadConfigCase{"url_not_text", R"({"url": 5})", url_rejection},
                      BadConfigCase{"relative_url", R"({"url": "RELAY"})", url_rejection},
                      BadConfigCase{"other_scheme", R"({"url": "ftp://RELAY"})", url_rejection},
                      BadConfigCase{"control_character", R"({"url": "http://RELAY/x\r\nX-Injected: 1"})",
                                    url_rejection},
                      BadConfigCase{"user_info", R"({"url": "http://user:secret@RELAY"})", url_rejection}),
    [](const auto& info) { return info.param.label; });

struct DriverCase {
  std::string label;
  std::string driver;
  std::optional<std::string> rejection;
};

class LightDrivers : public ::testing::TestWithParam<DriverCase> {};

TEST_P(LightDrivers, OtherDriversSendNothing) {
  FakeRelay relay;
  EXPECT_EQ(toggle(GetParam().driver, Json{{"url", relay.url()}}.dump(), true), GetParam().rejection);
  EXPECT_TRUE(relay.targets().empty());
}

INSTANTIATE_TEST_SUITE_P(LightRelay, LightDrivers,
                         ::testing::Values(DriverCase{"tuya", "tuya", "Tuya driver: not yet implemented in this build"},
                                           DriverCase{"mqtt", "mqtt", "MQTT driver: coming in next version"},
                                           DriverCase{"none", "", std::nullopt},
                                           DriverCase{"upper_case", "HTTP_RELAY", std::nullopt},
                                           DriverCase{"unknown", "zigbee", std::nullopt}),
                         [](const auto& info) { return info.param.label; });

TEST(LightRelay, SlowBoardRejectsAfterTheTimeOut) {
  FakeRelay relay;
  relay.hold_answers_for(3s);
  const auto started = std::chrono::steady_clock::now();
  const auto rejection = toggle("http_relay", Json{{"url", relay.url()}}.dump(), true, 200ms);
  const auto elapsed = std::chrono::steady_clock::now() - started;
  ASSERT_TRUE(rejection);
  EXPECT_NE(rejection->find("timed out"), std::string::npos) << *rejection;
  EXPECT_LT(elapsed, 1500ms);
}

TEST(LightRelay, UnreachableBoardRejectsWithTheClientsText) {
  // A socket bound without listening keeps the port from anyone else and refuses connections.
  const int holder = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  socklen_t length = sizeof address;
  ::getsockname(holder, reinterpret_cast<sockaddr*>(&address), &length);
  const std::string board = "127.0.0.1:" + std::to_string(ntohs(address.sin_port));

  const auto rejection = toggle("http_relay", Json{{"url", "http://" + board}}.dump(), true);
  ::close(holder);
  ASSERT_TRUE(rejection);
  EXPECT_EQ(*rejection, "Could not connect to " + board);
}

// The database statements share the pool: a board that keeps the call waiting must not hold a worker.
TEST(LightRelay, SlowBoardHoldsNoWorkerOfThePool) {
  FakeRelay relay;
  relay.hold_answers_for(3s);
  velmar::WorkerPool pool(1);
  auto reply = std::make_shared<velmar::testing::RecordingReply>();
  const Json args = {{"driver", "http_relay"}, {"config", Json{{"url", relay.url()}}.dump()}, {"on", true}};
  ASSERT_TRUE(velmar::invoke_handler({"billiard_toggle_light", args, "main", "velmar-app://localhost", reply}, pool));
  while (relay.targets().empty()) std::this_thread::sleep_for(1ms);

  auto statement = std::make_shared<velmar::testing::RecordingReply>();
  pool.post([statement] { statement->resolve(nullptr); });
  EXPECT_TRUE(statement->wait(1s)) << "the pool's only worker is held by the relay call";
  EXPECT_FALSE(reply->current()) << "the board has not answered yet";
}

TEST(LightRelay, EndlessAnswerIsCutAfterItsStatus) {
  FakeRelay relay;
  relay.stream_endless_body();
  EXPECT_EQ(toggle("http_relay", Json{{"url", relay.url()}}.dump(), true, 5s), std::nullopt);
  // What the socket buffers took before the client hung up; the client itself kept a few KiB.
  EXPECT_LT(relay.streamed_bytes(), 16u * 1024 * 1024);
}

// A board whose answer's headers never end: it writes header lines until the client hangs up.
class EndlessHeadersBoard {
 public:
  EndlessHeadersBoard() {
    listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 4);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] {
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) return;
      std::string status = "HTTP/1.1 200 OK\r\n";
      ::send(client, status.data(), status.size(), MSG_NOSIGNAL);
      const std::string line = "X-Filler: " + std::string(1000, 'a') + "\r\n";
      // Bounded, so that a client that never hangs up ends the test instead of filling the memory.
      while (sent_ < 256u * 1024 * 1024 && ::send(client, line.data(), line.size(), MSG_NOSIGNAL) > 0) {
        sent_ += line.size();
      }
      ::close(client);
    });
  }
  ~EndlessHeadersBoard() {
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    thread_.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  std::size_t sent_bytes() const { return sent_; }

 private:
  int listener_ = -1;
  int port_ = 0;
  std::atomic<std::size_t> sent_ = 0;
  std::thread thread_;
};

TEST(LightRelay, HeadersThatNeverEndAreCutAtTheirLimit) {
  EndlessHeadersBoard board;
  const auto started = std::chrono::steady_clock::now();
  const auto rejection = toggle("http_relay", Json{{"url", board.url()}}.dump(), true, 5s);
  ASSERT_TRUE(rejection);
  EXPECT_NE(rejection->find("headers above 16 KiB"), std::string::npos) << *rejection;
  EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
  // What the socket buffers took before the client hung up.
  EXPECT_LT(board.sent_bytes(), 16u * 1024 * 1024);
}

// Each board is slow, so every call to it waits; a call to another board is not held up by them.
TEST(LightRelay, SlowBoardsDoNotStarveTheOthers) {
  std::vector<std::unique_ptr<FakeRelay>> slow;
  velmar::WorkerPool pool(1);
  const auto call = [&pool](const std::string& url) {
    auto reply = std::make_shared<velmar::testing::RecordingReply>();
    const Json args = {{"driver", "http_relay"}, {"config", Json{{"url", url}}.dump()}, {"on", true}};
    EXPECT_TRUE(velmar::invoke_handler({"billiard_toggle_light", args, "main", "velmar-app://localhost", reply}, pool));
    return reply;
  };
  std::vector<std::shared_ptr<velmar::testing::RecordingReply>> waiting;
  for (int board = 0; board < 9; ++board) {
    slow.push_back(std::make_unique<FakeRelay>());
    slow.back()->hold_answers_for(4s);
    for (int i = 0; i < 3; ++i) waiting.push_back(call(slow.back()->url()));
  }
  FakeRelay quick;
  const auto started = std::chrono::steady_clock::now();
  const auto answer = call(quick.url())->wait(3s);
  ASSERT_TRUE(answer) << "the quick board's call waited behind the slow ones";
  EXPECT_TRUE(answer->resolved) << answer->error;
  EXPECT_LT(std::chrono::steady_clock::now() - started, 2s);
  for (const auto& reply : waiting) EXPECT_TRUE(reply->wait(15s));
}

std::size_t thread_count() {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/task"), {}));
}

TEST(LightRelay, BurstOfCallsRunsOnABoundedNumberOfThreads) {
  FakeRelay relay;
  relay.hold_answers_for(100ms);
  velmar::WorkerPool pool(1);
  const Json args = {{"driver", "http_relay"}, {"config", Json{{"url", relay.url()}}.dump()}, {"on", true}};
  const auto call = [&] {
    auto reply = std::make_shared<velmar::testing::RecordingReply>();
    EXPECT_TRUE(velmar::invoke_handler({"billiard_toggle_light", args, "main", "velmar-app://localhost", reply}, pool));
    return reply;
  };
  // One call first, so the relay's own threads and the pools that last are all running before the count.
  ASSERT_TRUE(call()->wait(30s));
  const std::size_t threads_before = thread_count();
  std::vector<std::shared_ptr<velmar::testing::RecordingReply>> replies;
  for (int i = 0; i < 64; ++i) replies.push_back(call());
  std::size_t most_threads = 0;
  for (int sample = 0; sample < 20; ++sample) {
    most_threads = std::max(most_threads, thread_count());
    std::this_thread::sleep_for(10ms);
  }
  EXPECT_LE(most_threads, threads_before + 4) << "threads started by 64 relay calls";
  for (const auto& reply : replies) {
    const auto answer = reply->wait(30s);
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->resolved) << answer->error;
  }
}

}  // namespace
