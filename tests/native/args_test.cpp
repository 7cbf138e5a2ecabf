/*
 * Checks that a missing or wrongly typed argument throws ArgumentError, and that for a wrong type
 * the message holds the command and the backquoted key.
 */
#include "bridge/args.h"

#include <gtest/gtest.h>

using velmar::ArgumentError;
using velmar::Json;

TEST(Args, MissingAndWronglyTypedArgumentsNameCommandAndKey) {
  const Json args = {{"name", 5}};
  try {
    velmar::require_string("greet", args, "name");
    // Reached only if the number 5 passed as a string.
    FAIL();
  } catch (const ArgumentError& e) {
    EXPECT_NE(std::string(e.what()).find("`name`"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("greet"), std::string::npos);
  }
  EXPECT_THROW(velmar::require_bool("billiard_toggle_light", Json::object(), "on"), ArgumentError);
  EXPECT_EQ(velmar::require_string("greet", Json{{"name", "Ann"}}, "name"), "Ann");
}
