#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bridge/args.h"
#include "bridge/dispatcher.h"
#include "bridge/event_hub.h"
#include "bridge/origin.h"
#include "bridge/page_script.h"
#include "plugins/core/app_plugin.h"
#include "plugins/core/event_plugin.h"

namespace velmar {
namespace {

struct RecordedReply : Reply {
  std::optional<Json> value;
  std::optional<std::string> error;
  void resolve(Json v) override { value = std::move(v); }
  void reject(std::string m) override { error = std::move(m); }
};

struct RecordingPlugin : Plugin {
  explicit RecordingPlugin(std::vector<std::string>& calls) : calls(calls) {}
  std::string_view facility() const override { return "sql"; }
  void handle(const std::string& command, Invoke invoke) override {
    calls.push_back(command);
    invoke.reply->resolve("handled");
  }
  std::vector<std::string>& calls;
};

class BridgeDispatch : public testing::Test {
 protected:
  BridgeDispatch() {
    dispatcher.add_plugin(std::make_unique<RecordingPlugin>(plugin_calls));
    dispatcher.add_plugin(std::make_unique<AppPlugin>());
    dispatcher.set_own_commands([this](Invoke invoke) {
      if (invoke.command != "greet") return false;
      own_calls.push_back(invoke.command);
      invoke.reply->resolve("hello");
      return true;
    });
  }

  std::shared_ptr<RecordedReply> send(const std::string& command, const std::string& origin = "velmar-app://localhost",
                                      const std::string& window = "main", Json args = Json::object()) {
    auto reply = std::make_shared<RecordedReply>();
    dispatcher.dispatch(Invoke{command, std::move(args), window, origin, reply});
    return reply;
  }

  Dispatcher dispatcher;
  std::vector<std::string> plugin_calls;
  std::vector<std::string> own_calls;
};

TEST_F(BridgeDispatch, RoutesPluginAndOwnCommands) {
  EXPECT_EQ(send("plugin:sql|execute")->value, Json("handled"));
  EXPECT_EQ(plugin_calls, std::vector<std::string>{"execute"});
  EXPECT_EQ(send("greet")->value, Json("hello"));
  EXPECT_EQ(send("plugin:app|version")->value, Json("1.0.10"));
  EXPECT_EQ(send("plugin:app|name")->value, Json("Velmar"));
}

TEST_F(BridgeDispatch, InvokesFromAnotherOriginAreRefusedBeforeAnything) {
  for (const std::string origin : {"https://evil.example", "http://127.0.0.1:4173", "null", "", "velmar-app://evil"}) {
    const auto plugin = send("plugin:sql|execute", origin);
    const auto own = send("greet", origin);
    ASSERT_TRUE(plugin->error && own->error) << origin;
    EXPECT_NE(plugin->error->find("origin"), std::string::npos);
  }
  EXPECT_TRUE(plugin_calls.empty());
  EXPECT_TRUE(own_calls.empty());
}

TEST_F(BridgeDispatch, RefusedCommandsNeverReachThePlugin) {
  const auto refused = send("plugin:sql|drop_everything");
  ASSERT_TRUE(refused->error);
  EXPECT_NE(refused->error->find("not allowed"), std::string::npos);
  EXPECT_TRUE(send("plugin:sql|execute", "velmar-app://localhost", "popup-1")->error);
  EXPECT_TRUE(plugin_calls.empty());
  EXPECT_TRUE(send("plugin:window|close")->error);
}

TEST_F(BridgeDispatch, ChildWindowsReachNeitherPluginsNorOwnCommands) {
  for (const std::string command : {"plugin:sql|load", "plugin:app|version", "plugin:event|listen", "greet"}) {
    const auto reply = send(command, "velmar-app://localhost", "child-1");
    ASSERT_TRUE(reply->error) << command;
    EXPECT_EQ(*reply->error, command + " not allowed on window \"child-1\"");
  }
  EXPECT_TRUE(plugin_calls.empty());
  EXPECT_TRUE(own_calls.empty());
}

TEST_F(BridgeDispatch, GrantedCommandWithoutPluginFails) {
  const auto reply = send("plugin:updater|check");
  ASSERT_TRUE(reply->error);
  EXPECT_FALSE(reply->value);
}

TEST_F(BridgeDispatch, UnknownOwnCommandIsNotFound) {
  const auto reply = send("greeT");
  ASSERT_TRUE(reply->error);
  EXPECT_NE(reply->error->find("not found"), std::string::npos);
  EXPECT_TRUE(send("plugin:")->error);
  EXPECT_TRUE(send("plugin:sql")->error);
}

TEST(EventHub, DeliversToListeningWindowsUntilTheyUnlistenOrReload) {
  std::vector<std::string> delivered;
  EventHub hub([&](const std::string& window, const std::string& event, const Json& payload) {
    delivered.push_back(window + ":" + event + ":" + payload.dump());
  });
  EventPlugin events(hub);
  auto invoke = [&](const std::string& command, const std::string& window, Json args) {
    auto reply = std::make_shared<RecordedReply>();
    events.handle(command, Invoke{"plugin:event|" + command, std::move(args), window, "velmar-app://localhost", reply});
    return reply;
  };
  EXPECT_EQ(invoke("listen", "main", {{"event", "sync"}, {"handler", 7}})->value, Json(7));
  invoke("listen", "popup-1", {{"event", "sync"}, {"handler", 1}});
  invoke("emit", "main", {{"event", "sync"}, {"payload", {{"n", 1}}}});
  invoke("emit", "main", {{"event", "other"}, {"payload", 2}});
  invoke("emit_to", "main", {{"target", "popup-1"}, {"event", "sync"}, {"payload", 3}});
  invoke("unlisten", "main", {{"event", "sync"}, {"eventId", 7}});
  hub.forget_window("popup-1");
  invoke("emit", "main", {{"event", "sync"}, {"payload", 4}});
  EXPECT_EQ(delivered, (std::vector<std::string>{"main:sync:{\"n\":1}", "popup-1:sync:{\"n\":1}", "popup-1:sync:3"}));
  EXPECT_THROW(invoke("listen", "main", {{"event", "sync"}}), ArgumentError);  // no handler id
}

TEST(PageScript, CarriesItsTokenAndDeliversEventsAsData) {
  const std::string script = bridge_page_script("0123abcd");
  EXPECT_NE(script.find("\"0123abcd\""), std::string::npos);
  EXPECT_NE(script.find("messageHandlers.velmar"), std::string::npos);
  // Event name and payload reach the page as JSON literals, never as code.
  const Json payload = {{"text", "\");alert(1);//"}};
  EXPECT_EQ(event_delivery_script("a\"b", payload),
            "window.__VELMAR__&&window.__VELMAR__.__deliver(\"a\\\"b\"," + payload.dump() + ");");
}

struct OriginCase {
  const char* url;
  const char* origin;
};
class Origins : public testing::TestWithParam<OriginCase> {};
TEST_P(Origins, AreSchemeAndAuthority) { EXPECT_EQ(origin_of(GetParam().url), GetParam().origin); }
INSTANTIATE_TEST_SUITE_P(Table, Origins,
                         testing::Values(OriginCase{"velmar-app://localhost/settings?x=1", "velmar-app://localhost"},
                                         OriginCase{"velmar-app://localhost", "velmar-app://localhost"},
                                         OriginCase{"VELMAR-APP://LOCALHOST/", "velmar-app://localhost"},
                                         OriginCase{"https://velmar-app@localhost/", "https://localhost"},
                                         OriginCase{"http://localhost:1420/#/a", "http://localhost:1420"},
                                         OriginCase{"about:blank", ""}, OriginCase{"", ""},
                                         OriginCase{"data:text/html,<p>", ""}));

TEST(Origins, OnlyOurOwnIsTrusted) {
  EXPECT_TRUE(is_trusted_origin("velmar-app://localhost"));
  EXPECT_FALSE(is_trusted_origin("velmar-app://localhost.evil"));
  EXPECT_FALSE(is_trusted_origin("https://velmar.app"));
}

}  // namespace
}  // namespace velmar
