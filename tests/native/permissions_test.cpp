/*
 * Checks which commands a window's page may call. The refusal function takes the window's label,
 * the command and its arguments, and answers an empty optional when the call may go on. The tests
 * look at the granted list as a whole, at single commands for single windows, and at the addresses
 * that the open_url command accepts.
 */
#include "permissions/permissions.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace velmar::permissions {
namespace {

// The size and the set are both compared, because a name listed twice in place of another would
// leave the size at 121 and only the set smaller. Adding or removing a grant means changing the
// number here too.
TEST(PermissionTable, GrantsExactly121DistinctPluginCommands) {
  const auto granted = granted_commands();
  const std::set<std::string_view> distinct(granted.begin(), granted.end());
  EXPECT_EQ(granted.size(), 121u);
  EXPECT_EQ(distinct.size(), 121u);
  for (const auto name : granted) EXPECT_TRUE(name.starts_with("plugin:") && name.find('|') != name.npos) << name;
}

struct GrantCase {
  const char* window;
  const char* command;
  bool allowed;
};

class PermissionGrant : public testing::TestWithParam<GrantCase> {};

// The arguments are an empty object, so open_url, whose answer depends on its url, is left to the
// cases further down.
TEST_P(PermissionGrant, RefusesWhatIsNotGrantedToTheWindow) {
  const auto& c = GetParam();
  const auto refused = refusal(c.window, c.command, Json::object());
  EXPECT_EQ(!refused.has_value(), c.allowed) << c.window << " " << c.command;
}

// Several refused names are near misses of granted ones: a trailing space, APP in capitals,
// deep_link with an underscore for the hyphen. Names have to match exactly, with no trimming or
// folding of case.
INSTANTIATE_TEST_SUITE_P(
    Table, PermissionGrant,
    testing::Values(
        GrantCase{"main", "plugin:app|version", true}, GrantCase{"main", "plugin:app|name", true},
        GrantCase{"main", "plugin:sql|execute", true}, GrantCase{"main", "plugin:sql|load", true},
        GrantCase{"main", "plugin:event|listen", true}, GrantCase{"main", "plugin:updater|check", true},
        GrantCase{"main", "plugin:window|internal_toggle_maximize", true},
        GrantCase{"main", "plugin:deep-link|get_current", true}, GrantCase{"main", "plugin:notification|notify", true},
        GrantCase{"main", "plugin:process|restart", true},
        // the window may be asked about, not changed
        GrantCase{"main", "plugin:window|close", false}, GrantCase{"main", "plugin:window|set_size", false},
        GrantCase{"main", "plugin:window|set_title", false}, GrantCase{"main", "plugin:webview|create_webview", false},
        GrantCase{"main", "plugin:fs|read_file", false}, GrantCase{"main", "plugin:shell|execute", false},
        GrantCase{"main", "plugin:sql|drop", false}, GrantCase{"main", "plugin:app|version ", false},
        GrantCase{"main", "plugin:APP|version", false}, GrantCase{"main", "plugin:deep_link|get_current", false},
        // grants are bound to "main": a popup's page gets none
        GrantCase{"popup-1", "plugin:app|version", false}, GrantCase{"popup-1", "plugin:sql|execute", false},
        GrantCase{"", "plugin:event|emit", false}));

struct ScopeCase {
  const char* url;
  bool allowed;
};

class OpenUrlScope : public testing::TestWithParam<ScopeCase> {};

// The address is checked directly and again through the command's permission, so the test also
// fails if the permission stops using the scope.
TEST_P(OpenUrlScope, OpensOnlyWebMailAndPhoneAddresses) {
  const auto& c = GetParam();
  EXPECT_EQ(url_in_open_scope(c.url), c.allowed) << c.url;
  EXPECT_EQ(!refusal("main", "plugin:opener|open_url", Json{{"url", c.url}}).has_value(), c.allowed) << c.url;
}

// The scheme may be in capitals, but a leading space is not trimmed away, and https: with a single
// slash is not enough.
INSTANTIATE_TEST_SUITE_P(
    Table, OpenUrlScope,
    testing::Values(ScopeCase{"mailto:ann@example.com", true}, ScopeCase{"tel:+77001234567", true},
                    ScopeCase{"http://example.com/", true}, ScopeCase{"https://example.com/a?b=c", true},
                    ScopeCase{"HTTPS://EXAMPLE.COM", true}, ScopeCase{"file:///etc/passwd", false},
                    ScopeCase{"javascript:alert(1)", false}, ScopeCase{"velmar://auth?code=1", false},
                    ScopeCase{"ftp://example.com", false}, ScopeCase{" https://example.com", false},
                    ScopeCase{"https:/x", false}, ScopeCase{"", false}));

// Bad arguments give a refusal as a value; an exception from reading the url would fail the test.
TEST(OpenUrlScope, MissingOrNonTextAddressIsRefused) {
  EXPECT_TRUE(refusal("main", "plugin:opener|open_url", Json::object()).has_value());
  EXPECT_TRUE(refusal("main", "plugin:opener|open_url", Json{{"url", 5}}).has_value());
}

}  // namespace
}  // namespace velmar::permissions
