/*
 * Checks two steps of taking a message from the page: rewriting the JSON escapes of unpaired
 * surrogates, and turning the whole text into either a command with arguments or a refusal. The
 * first step works on text alone, so its cases need not be complete JSON. The second answers a
 * variant, and the tests assert which alternative it holds before they take it, since std::get
 * throws on the other one.
 */
#include "bridge/invoke_message.h"

#include <gtest/gtest.h>

#include "text/json_surrogates.h"

namespace velmar {
namespace {

struct SurrogateCase {
  std::string label;
  std::string json;
  std::string expected;
};

class LoneSurrogates : public ::testing::TestWithParam<SurrogateCase> {};

TEST_P(LoneSurrogates, BecomeTheReplacementCharacter) {
  EXPECT_EQ(replace_lone_surrogate_escapes(GetParam().json), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    JsonText, LoneSurrogates,
    ::testing::Values(SurrogateCase{"lone_high", R"(["a\ud83d"])", R"(["a\uFFFD"])"},
                      SurrogateCase{"lone_low", R"(["\ude00b"])", R"(["\uFFFDb"])"},
                      SurrogateCase{"upper_case_digits", R"(["\uD83D"])", R"(["\uFFFD"])"},
                      SurrogateCase{"pair_kept", R"(["\ud83d\ude00"])", R"(["\ud83d\ude00"])"},
                      SurrogateCase{"high_before_a_pair", R"(["\ud83d\ud83d\ude00"])", R"(["\uFFFD\ud83d\ude00"])"},
                      SurrogateCase{"low_before_high", R"(["\ude00\ud83d"])", R"(["\uFFFD\uFFFD"])"},
                      SurrogateCase{"high_at_the_end", R"(\ud83d)", R"(\uFFFD)"},
                      SurrogateCase{"escaped_backslash", R"(["\\ud83d"])", R"(["\\ud83d"])"},
                      SurrogateCase{"other_escapes", R"(["\n\u0041\"\/"])", R"(["\n\u0041\"\/"])"},
                      SurrogateCase{"cut_escape", R"(["\ud8)", R"(["\ud8)"}),
    [](const auto& info) { return info.param.label; });

// The message texts below spell this value out again, also in message_of_size, so it cannot be
// changed here alone.
constexpr std::string_view token = "0123abcd";

TEST(InvokeMessage, ReadsCommandAndArguments) {
  const auto read = read_invoke_message(R"(["0123abcd","greet",{"name":"Ann"}])", token);
  ASSERT_TRUE(std::holds_alternative<InvokeMessage>(read));
  EXPECT_EQ(std::get<InvokeMessage>(read).command, "greet");
  EXPECT_EQ(std::get<InvokeMessage>(read).args, Json({{"name", "Ann"}}));
}

TEST(InvokeMessage, TextCutInsideAnEmojiIsKeptWithTheReplacementCharacter) {
  const auto read = read_invoke_message(R"(["0123abcd","plugin:sql|execute",{"values":["Caf\ud83d"]}])", token);
  ASSERT_TRUE(std::holds_alternative<InvokeMessage>(read));
  // EF BF BD is U+FFFD in UTF-8: the lone escape costs one character, not the whole message.
  EXPECT_EQ(std::get<InvokeMessage>(read).args["values"][0], "Caf\xEF\xBF\xBD");
}

struct RefusalCase {
  std::string label;
  std::string text;
  MessageRefusal refusal;
};

class InvokeMessageRefusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(InvokeMessageRefusals, NameWhatIsWrong) {
  const auto read = read_invoke_message(GetParam().text, token);
  ASSERT_TRUE(std::holds_alternative<MessageRefusal>(read));
  EXPECT_EQ(std::get<MessageRefusal>(read), GetParam().refusal);
}

// Fills the name with x until the whole text has exactly the given size. The fixed parts take 29
// and 3 bytes, so a size of 100 gets 68 of them. A size below 32 would wrap the unsigned
// subtraction.
std::string message_of_size(std::size_t size) {
  std::string text = R"(["0123abcd","greet",{"name":")";
  const std::string end = R"("}])";
  text += std::string(size - text.size() - end.size(), 'x');
  return text + end;
}

// In token_as_prefix_of_another the right eight characters come first, so the closing quote has to
// count in the comparison. The spaced_out text is valid JSON with the right token, yet its layout
// alone makes it a wrong token.
INSTANTIATE_TEST_SUITE_P(
    InvokeMessage, InvokeMessageRefusals,
    ::testing::Values(
        // The token is looked at before the text is parsed: a guessed token with a broken body is a wrong token.
        RefusalCase{"guessed_token_broken_body", R"(["guessed","greet",{)", MessageRefusal::wrong_token},
        RefusalCase{"token_not_first", R"(["greet","0123abcd",{}])", MessageRefusal::wrong_token},
        RefusalCase{"token_as_prefix_of_another", R"(["0123abcdef","greet",{}])", MessageRefusal::wrong_token},
        RefusalCase{"spaced_out", R"([ "0123abcd", "greet", {}])", MessageRefusal::wrong_token},
        RefusalCase{"not_json_after_the_token", R"(["0123abcd",greet])", MessageRefusal::malformed},
        RefusalCase{"command_not_text", R"(["0123abcd",5,{}])", MessageRefusal::malformed},
        RefusalCase{"two_elements", R"(["0123abcd","greet"])", MessageRefusal::malformed}),
    [](const auto& info) { return info.param.label; });

// The sized messages are built in their tests: a table's texts are built, and copied, when any test starts.
TEST(InvokeMessage, MessageOneByteAboveTheLimitIsRefusedAsTooLarge) {
  const auto read = read_invoke_message(message_of_size(max_invoke_message_bytes + 1), token);
  ASSERT_TRUE(std::holds_alternative<MessageRefusal>(read));
  EXPECT_EQ(std::get<MessageRefusal>(read), MessageRefusal::too_large);
}

// With the test above this fixes the limit as inclusive.
TEST(InvokeMessage, MessageAtTheLimitIsRead) {
  EXPECT_TRUE(
      std::holds_alternative<InvokeMessage>(read_invoke_message(message_of_size(max_invoke_message_bytes), token)));
}

}  // namespace
}  // namespace velmar
