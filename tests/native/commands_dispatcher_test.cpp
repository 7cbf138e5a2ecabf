#include <gtest/gtest.h>

#include <regex>

#include "commands/invoke_handler.h"
#include "commands_test_support.h"

namespace {

using velmar::Invoke;
using velmar::Json;
using velmar::WorkerPool;
using velmar::testing::RecordingReply;
using velmar::testing::TempDir;

struct Dispatched {
  bool taken;
  std::shared_ptr<RecordingReply> reply;
};

Dispatched dispatch(WorkerPool& pool, const std::string& command, Json args) {
  auto reply = std::make_shared<RecordingReply>();
  const bool taken =
      velmar::invoke_handler(Invoke{command, std::move(args), "main", "velmar-app://localhost", reply}, pool);
  return {taken, reply};
}

// The device id command writes under $XDG_DATA_HOME; point it at a scratch folder.
class DispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* previous = std::getenv("XDG_DATA_HOME")) previous_data_home_ = previous;
    setenv("XDG_DATA_HOME", data_home_.path().c_str(), 1);
  }
  void TearDown() override {
    if (previous_data_home_) {
      setenv("XDG_DATA_HOME", previous_data_home_->c_str(), 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
  }

  TempDir data_home_;
  std::optional<std::string> previous_data_home_;
  WorkerPool pool_{2};
};

struct OwnCommandCase {
  std::string label;
  std::string command;
  Json args;
  bool synchronous;
  std::function<void(const velmar::testing::Answer&)> check;
};

class OwnCommands : public DispatcherTest, public ::testing::WithParamInterface<OwnCommandCase> {};

TEST_P(OwnCommands, AreTakenAndAnswerOnTheirThread) {
  const OwnCommandCase& c = GetParam();
  const Dispatched dispatched = dispatch(pool_, c.command, c.args);
  ASSERT_TRUE(dispatched.taken);
  if (c.synchronous) {
    const auto answer = dispatched.reply->current();
    ASSERT_TRUE(answer) << "a synchronous command answers before the dispatcher returns";
    EXPECT_EQ(answer->thread, std::this_thread::get_id());
  }
  const auto answer = dispatched.reply->wait();
  ASSERT_TRUE(answer);
  if (!c.synchronous) {
    EXPECT_NE(answer->thread, std::this_thread::get_id()) << "asynchronous commands run on the pool";
  }
  c.check(*answer);
}

const auto resolves_null = [](const velmar::testing::Answer& answer) {
  EXPECT_TRUE(answer.resolved) << answer.error;
  EXPECT_TRUE(answer.value.is_null());
};

INSTANTIATE_TEST_SUITE_P(
    Dispatcher, OwnCommands,
    ::testing::Values(OwnCommandCase{"greet",
                                     "greet",
                                     {{"name", "Ann"}},
                                     true,
                                     [](const auto& answer) {
                                       ASSERT_TRUE(answer.resolved);
                                       EXPECT_TRUE(answer.value.template get<std::string>().starts_with("Hello, Ann!"));
                                     }},
                      OwnCommandCase{"device_id", "get_platform_device_id", Json::object(), true,
                                     [](const auto& answer) {
                                       ASSERT_TRUE(answer.resolved);
                                       EXPECT_TRUE(std::regex_match(answer.value.template get<std::string>(),
                                                                    std::regex("[0-9a-f]{64}")));
                                     }},
                      OwnCommandCase{"push_token", "get_native_push_token", Json::object(), false, resolves_null},
                      OwnCommandCase{"light_without_driver",
                                     "billiard_toggle_light",
                                     {{"driver", ""}, {"config", "{}"}, {"on", true}},
                                     false,
                                     resolves_null},
                      // Reaches the body without opening a browser: the address check rejects first.
                      OwnCommandCase{"loopback_sign_in",
                                     "oauth_login_loopback",
                                     {{"provider", "google"}, {"serverBase", "file:///etc"}},
                                     false,
                                     [](const auto& answer) {
                                       EXPECT_FALSE(answer.resolved);
                                       EXPECT_NE(answer.error.find("serverBase"), std::string::npos) << answer.error;
                                     }}),
    [](const auto& info) { return info.param.label; });

class DeclinedNames : public DispatcherTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(DeclinedNames, AreLeftToTheBridgeUnanswered) {
  const Dispatched dispatched = dispatch(pool_, GetParam(), Json::object());
  EXPECT_FALSE(dispatched.taken);
  pool_.join();
  EXPECT_FALSE(dispatched.reply->current());
}

INSTANTIATE_TEST_SUITE_P(Dispatcher, DeclinedNames,
                         ::testing::Values("greex", "Greet", "oauth_login_loopbacc", "billiard_toggle_lighx",
                                           "get_native_push_tokex", "get_platform_device_ix", "", "greet ",
                                           "plugin:app|version", "get_platform_device_id_"));

struct ArgumentCase {
  std::string label;
  std::string command;
  Json args;
  std::string key;
};

class ArgumentErrors : public DispatcherTest, public ::testing::WithParamInterface<ArgumentCase> {};

TEST_P(ArgumentErrors, RejectNamingCommandAndKey) {
  const ArgumentCase& c = GetParam();
  const Dispatched dispatched = dispatch(pool_, c.command, c.args);
  ASSERT_TRUE(dispatched.taken);
  const auto answer = dispatched.reply->wait();
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->resolved);
  EXPECT_NE(answer->error.find("`" + c.key + "`"), std::string::npos) << answer->error;
  EXPECT_NE(answer->error.find(c.command), std::string::npos) << answer->error;
}

INSTANTIATE_TEST_SUITE_P(
    Dispatcher, ArgumentErrors,
    ::testing::Values(
        ArgumentCase{"greet_missing_name", "greet", Json::object(), "name"},
        ArgumentCase{"greet_number_name", "greet", {{"name", 5}}, "name"},
        ArgumentCase{"sign_in_missing_provider", "oauth_login_loopback", {{"serverBase", "http://x"}}, "provider"},
        ArgumentCase{
            "sign_in_boolean_server", "oauth_login_loopback", {{"provider", "g"}, {"serverBase", true}}, "serverBase"},
        ArgumentCase{"light_missing_driver", "billiard_toggle_light", {{"config", "{}"}, {"on", true}}, "driver"},
        ArgumentCase{"light_object_config",
                     "billiard_toggle_light",
                     {{"driver", "http_relay"}, {"config", Json::object()}, {"on", true}},
                     "config"},
        ArgumentCase{
            "light_text_on", "billiard_toggle_light", {{"driver", "tuya"}, {"config", "{}"}, {"on", "yes"}}, "on"},
        ArgumentCase{"light_missing_on", "billiard_toggle_light", {{"driver", "tuya"}, {"config", "{}"}}, "on"}),
    [](const auto& info) { return info.param.label; });

}  // namespace
