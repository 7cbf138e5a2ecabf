#include "text/json_ascii.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "text/utf8.h"

namespace velmar {
namespace {

struct AsciiCase {
  std::string label;
  std::string json;
  std::string expected;
};

class AsciiJson : public ::testing::TestWithParam<AsciiCase> {};

// Makes the text long enough for escaping to pay: few_non_ascii_escaped has 56 characters, 112
// bytes as UTF-16, against 71 bytes escaped.
const std::string padding(40, 'x');

TEST_P(AsciiJson, EscapesOnlyWhenThatIsSmallerAndReadsBackTheSame) {
  const auto& [label, json, expected] = GetParam();
  const std::string answer = ascii_json_if_smaller(json);
  EXPECT_EQ(answer, expected);
  EXPECT_EQ(nlohmann::json::parse(answer), nlohmann::json::parse(utf8::lossy(json)));
  if (answer != json) {
    // Where char is signed, bytes from 0x80 up are negative and would pass the comparison without
    // the cast.
    EXPECT_TRUE(std::all_of(answer.begin(), answer.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AsciiJson,
    ::testing::Values(AsciiCase{"ascii_as_it_is", R"({"ok":[1,"a\"b",null]})", R"({"ok":[1,"a\"b",null]})"},
                      AsciiCase{"few_non_ascii_escaped", R"({"ok":[")" + padding + R"( Ёж №"]})",
                                R"({"ok":[")" + padding + R"( \u0401\u0436 \u2116"]})"},
                      // Beyond U+FFFF a character is a surrogate pair, as JavaScript holds it.
                      AsciiCase{"emoji_as_a_pair", R"({"ok":")" + padding + "\xF0\x9F\x98\x80\"}",
                                R"({"ok":")" + padding + R"(\ud83d\ude00"})"},
                      AsciiCase{"invalid_utf8_replaced",
                                R"({"ok":")" + padding +
                                    "A\xFF"
                                    "B\xC3\"}",
                                R"({"ok":")" + padding + R"(A\ufffdB\ufffd"})"},
                      // Mostly non-ASCII: six bytes an escape against two as UTF-16, so it stays UTF-8.
                      AsciiCase{"cyrillic_text_as_it_is", R"({"ok":"текст и ещё текст"})",
                                R"({"ok":"текст и ещё текст"})"}),
    [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace velmar
