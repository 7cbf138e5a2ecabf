/*
 * Runs queries on a database in a temporary folder, decodes the packed answers with a decoder of
 * its own, and compares the rows with fixed values or with the JSON answer to the same query.
 * from_text cuts a whole answer into a block of eight sections, block_rows follows the block's
 * kind letters and takes each cell's data from the matching section, and decoded joins the blocks
 * of several parts. Some tests look into a section itself, because rows that decode correctly
 * don't show that they went in the shortest form.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <sstream>

#include "commands_test_support.h"
#include "plugins/sql/connection.h"

using velmar::Json;
using velmar::sql::Connection;
using velmar::sql::RowsForm;
using velmar::testing::TempDir;

namespace {

// Adds six bits to group for each character and takes a byte off once eight are waiting. "AQ=="
// gives 0 and 16: after twelve bits 16 >> 4 is the byte 1, and the four bits left over are dropped
// at the padding.
std::string base64_bytes(const std::string& text) {
  static const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string bytes;
  std::uint32_t group = 0;
  int bits = 0;
  for (const char c : text) {
    if (c == '=') break;
    group = group << 6 | static_cast<std::uint32_t>(alphabet.find(c));
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      bytes.push_back(static_cast<char>(group >> bits & 0xFF));
    }
  }
  return bytes;
}

template <typename T>
std::vector<T> numbers_of(const std::string& text) {
  const std::string bytes = base64_bytes(text);
  std::vector<T> values(bytes.size() / sizeof(T));
  // Copied as bytes because the string's buffer need not be aligned for T.
  std::memcpy(values.data(), bytes.data(), values.size() * sizeof(T));
  return values;
}

// A section of integers: the width of each as a digit, then base64 of them as little-endian integers, signed or not.
std::vector<std::int64_t> sized_of(const std::string& text, bool is_signed) {
  // A section with no integers still needs its width digit, as at(0) throws on an empty text.
  const std::size_t width = static_cast<std::size_t>(text.at(0) - '0');
  EXPECT_TRUE(width == 1 || width == 2 || width == 4) << text;
  const std::string bytes = base64_bytes(text.substr(1));
  EXPECT_EQ(bytes.size() % width, 0U);
  std::vector<std::int64_t> values;
  for (std::size_t at = 0; at + width <= bytes.size(); at += width) {
    std::uint64_t value = 0;
    for (std::size_t byte = 0; byte < width; ++byte)
      value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[at + byte])) << (8 * byte);
    // The top bit of the width marks a negative number: the single byte 0xF9 reads as 249, has
    // 0x80 set and becomes 249 - 256 = -7. Read unsigned, as the lengths are, it stays 249.
    const std::uint64_t sign = std::uint64_t{1} << (8 * width - 1);
    values.push_back(is_signed && (value & sign)
                         ? static_cast<std::int64_t>(value) - static_cast<std::int64_t>(sign << 1)
                         : static_cast<std::int64_t>(value));
  }
  return values;
}

// The first `units` UTF-16 units of the UTF-8 text from `at` on, as the page cuts its decoded string.
std::string take_units(const std::string& text, std::size_t& at, std::uint32_t units) {
  const std::size_t from = at;
  while (units > 0) {
    // The lead byte gives the length of the UTF-8 character. One of four bytes is a surrogate pair
    // in UTF-16 and counts as two units, so units must not end inside a pair: the unsigned count
    // would wrap past zero.
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    units -= length == 4 ? 2 : 1;
    at += length;
  }
  return text.substr(from, at - from);
}

// windows-1251 bytes of the characters the plugin writes so, as UTF-8.
std::string from_windows_1251(const std::string& bytes) {
  std::u32string points;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    static const std::map<unsigned char, char32_t> signs = {{0xA0, U'\u00A0'}, {0xAB, U'«'}, {0xBB, U'»'},
                                                            {0x96, U'–'},      {0x97, U'—'}, {0xB9, U'№'},
                                                            {0xA8, U'Ё'},      {0xB8, U'ё'}};
    // Bytes from 0xC0 up are А to я in Unicode order: 0xE6 is U+0410 + 0x26 = U+0436, ж. Ё, ё and
    // the signs lie outside that run and come from the table, where at() throws on a byte that
    // isn't listed.
    points.push_back(byte < 0x80 ? byte : byte >= 0xC0 ? U'А' + (byte - 0xC0) : signs.at(byte));
  }
  std::string text;
  for (const char32_t point : points) {
    if (point < 0x80) {
      text.push_back(static_cast<char>(point));
    } else if (point < 0x800) {
      text.push_back(static_cast<char>(0xC0 | point >> 6));
      text.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    } else {
      text.push_back(static_cast<char>(0xE0 | point >> 12));
      text.push_back(static_cast<char>(0x80 | (point >> 6 & 0x3F)));
      text.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    }
  }
  return text;
}

// Row arrays of one block, decoded as the page decodes it.
Json block_rows(const Json& block, std::size_t width) {
  const std::string kinds = block.at(0);
  const std::string ascii = block.at(1);
  const auto numbers = numbers_of<double>(block.at(2));
  const auto integers = sized_of(block.at(3), true);
  const auto lengths = sized_of(block.at(4), false);
  const std::string wide = base64_bytes(block.at(5));
  const std::string cyrillic = base64_bytes(block.at(6));
  const std::string blobs = base64_bytes(block.at(7));
  // Every section has its own read position, and a cell moves only those its kind uses. Cells
  // carry no offsets, so one wrong step would shift the later cells that read the same section.
  std::size_t number = 0, integer = 0, length = 0, in_ascii = 0, in_wide = 0, in_cyrillic = 0, in_blobs = 0;
  std::size_t row_kinds = 0;
  Json rows = Json::array();
  for (std::size_t cell = 0; cell < kinds.size();) {
    // row_kinds is the start of the last row written out in letters. A "=" reads those letters
    // again and leaves row_kinds alone, so several can follow each other; the cells' data still
    // comes fresh from the sections.
    std::size_t kind = row_kinds;
    if (kinds[cell] == '=') {
      EXPECT_FALSE(rows.empty()) << "a first row of the same letters";
      ++cell;
    } else {
      kind = row_kinds = cell;
      cell += width;
      EXPECT_LE(cell, kinds.size());
    }
    // Added before its cells are read, so for p, q and r the row above is at rows.size() - 2.
    rows.push_back(Json::array());
    for (std::size_t column = 0; column < width; ++column, ++kind) {
      Json value = nullptr;
      switch (kinds.at(kind)) {
        case 'f':
          value = numbers.at(number++);
          break;
        case 'i':
          value = static_cast<double>(integers.at(integer++));
          break;
        case 'h':
          // Hundredths sent as an integer: 15050 gives back 150.5.
          value = static_cast<double>(integers.at(integer++)) / 100;
          break;
        case 'a':
          value = ascii.substr(in_ascii, lengths.at(length));
          in_ascii += lengths.at(length++);
          break;
        case 'w':
          value = take_units(wide, in_wide, lengths.at(length++));
          break;
        case 'c':
          value = from_windows_1251(cyrillic.substr(in_cyrillic, lengths.at(length)));
          in_cyrillic += lengths.at(length++);
          break;
        case 'p':
        case 'q': {
          EXPECT_GE(rows.size(), 2U);
          // A failed EXPECT doesn't end the function, so the size is tested again: with a single
          // row, rows.size() - 2 would wrap round.
          const std::string above = rows.size() >= 2 ? rows[rows.size() - 2].at(column).get<std::string>() : "";
          std::size_t at = 0;
          // These cells take two lengths: the prefix shared with the text above, then the rest.
          // "Товар 2" under "Товар 1" has 6 and 1; the rest may be empty.
          std::string text = take_units(above, at, static_cast<std::uint32_t>(lengths.at(length++)));
          const std::size_t own = lengths.at(length++);
          if (kinds.at(kind) == 'p') {
            text += ascii.substr(in_ascii, own);
            in_ascii += own;
          } else {
            text += from_windows_1251(cyrillic.substr(in_cyrillic, own));
            in_cyrillic += own;
          }
          value = text;
          break;
        }
        case 'b':
          // A blob becomes an array of its byte values, so an empty one is [] and not null.
          value = Json::array();
          for (std::int64_t at = 0; at < lengths.at(length); ++at)
            value.push_back(static_cast<unsigned char>(blobs[in_blobs++]));
          ++length;
          break;
        case 'r':
          EXPECT_GE(rows.size(), 2U);
          if (rows.size() >= 2) value = rows[rows.size() - 2].at(column);
          break;
        default:
          // A null keeps the nullptr set above; an unknown letter fails here.
          EXPECT_EQ(kinds[kind], 'n');
      }
      rows.back().push_back(value);
    }
  }
  // Each section must be used up exactly, which catches data that no letter refers to.
  EXPECT_EQ(number, numbers.size());
  EXPECT_EQ(integer, integers.size());
  EXPECT_EQ(length, lengths.size());
  EXPECT_EQ(in_ascii, ascii.size());
  EXPECT_EQ(in_wide, wide.size());
  EXPECT_EQ(in_cyrillic, cyrillic.size());
  EXPECT_EQ(in_blobs, blobs.size());
  return rows;
}

// An answer that went in no parts, plain text, in the JSON form of its one block.
Json from_text(const std::string& text) {
  // The first line holds the column names, the second the sizes of the eight sections, which then
  // follow with nothing between them. JSON escapes line breaks inside names, so the first one
  // found ends the names; with none at all the answer has no rows.
  const std::size_t head = text.find('\n');
  if (head == std::string::npos) return {{"columns", Json::parse(text)}, {"rows", Json::array()}};
  const std::size_t sizes_end = text.find('\n', head + 1);
  Json block = Json::array();
  std::size_t at = sizes_end + 1;
  std::stringstream sizes(text.substr(head + 1, sizes_end - head - 1));
  for (std::string size; std::getline(sizes, size, ',');) {
    block.push_back(text.substr(at, std::stoul(size)));
    at += std::stoul(size);
  }
  EXPECT_EQ(block.size(), 8U);
  EXPECT_EQ(at, text.size());
  return {{"columns", Json::parse(text.substr(0, head))}, {"rows", Json::array({block})}};
}

// The head's columns and the rows of every part, in order; a single part is the text of a whole answer.
Json decoded(const std::vector<std::string>& parts) {
  // With several parts the first is a JSON object holding the columns and its own block, and the
  // later ones are bare arrays of blocks.
  Json head = parts.size() == 1 ? from_text(parts.front()) : Json::parse(parts.front());
  const std::size_t width = head.at("columns").size();
  Json rows = Json::array();
  const auto add_blocks = [&](const Json& blocks) {
    EXPECT_LE(blocks.size(), 1U) << "one block a part";
    for (const Json& block : blocks) {
      // Each block is decoded alone, so a repeat or a shared prefix can't reach into the part
      // before.
      for (Json& row : block_rows(block, width)) rows.push_back(std::move(row));
    }
  };
  add_blocks(head.at("rows"));
  for (std::size_t at = 1; at < parts.size(); ++at) add_blocks(Json::parse(parts[at]));
  return {{"columns", head.at("columns")}, {"rows", rows}};
}

bool ascii_only(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

class SqlPackedRows : public ::testing::Test {
 protected:
  // Declared before the connection, which opens its file in this folder: members are destroyed in
  // reverse order, so the connection goes first.
  TempDir dir;
  Connection connection{dir.path() / "test.db"};

  Json packed(const std::string& query) {
    const std::string text = connection.select(query, Json::array(), {}, {}, RowsForm::packed).text;
    EXPECT_TRUE(ascii_only(text)) << text;
    return decoded({text});
  }
};

struct PackedCase {
  const char* expression;
  Json expected;
};

class SqlPackedValue : public SqlPackedRows, public ::testing::WithParamInterface<PackedCase> {};

TEST_P(SqlPackedValue, DecodesToTheValueThePageGetsFromJson) {
  const auto& [expression, expected] = GetParam();
  EXPECT_EQ(packed(std::string("SELECT ") + expression + " AS v"),
            (Json{{"columns", {"v"}}, {"rows", Json::array({Json::array({expected})})}}));
}

// Infinities come out as null. Bytes that aren't valid UTF-8 become U+FFFD, three of them for the
// encoded surrogate ED A0 80. A zero character stays in its text, because texts are cut by length
// and not at a terminator.
INSTANTIATE_TEST_SUITE_P(
    Values, SqlPackedValue,
    ::testing::Values(PackedCase{"42", 42.0}, PackedCase{"-7", -7.0}, PackedCase{"1.5", 1.5},
                      PackedCase{"0.1 + 0.2", 0.30000000000000004},
                      // Integers past 2^53 round to the nearest double, as JSON.parse rounds their digits.
                      PackedCase{"9007199254740993", 9007199254740992.0},
                      PackedCase{"9223372036854775807", 9223372036854775808.0},
                      PackedCase{"-9223372036854775807 - 1", -9223372036854775808.0}, PackedCase{"9e999", nullptr},
                      PackedCase{"-9e999", nullptr}, PackedCase{"NULL", nullptr}, PackedCase{"''", ""},
                      PackedCase{"'q\"\\' || char(9, 10, 1, 0)", "q\"\\\t\n\u0001" + std::string(1, '\0')},
                      PackedCase{"'текст'", "текст"},
                      PackedCase{"'Ёлка №5 «Ель» – ель — ёж, АЯаяпр' || char(160)",
                                 "Ёлка №5 «Ель» – ель — ёж, АЯаяпр\u00A0"},
                      PackedCase{"'Қазақ тілі'", "Қазақ тілі"}, PackedCase{"'🎄 ёлка ' || char(0x1F600)", "🎄 ёлка 😀"},
                      PackedCase{"CAST(x'41ff42c3' AS TEXT)", "A\uFFFDB\uFFFD"},
                      PackedCase{"CAST(x'eda080' AS TEXT)", "\uFFFD\uFFFD\uFFFD"},
                      PackedCase{"x'00ff10'", Json::array({0, 255, 16})}, PackedCase{"x''", Json::array()}));

// Each section is cut where the cell before it ended: mixed rows check that every offset moves on.
TEST_F(SqlPackedRows, RowsOfMixedCellsDecodeInOrder) {
  EXPECT_EQ(packed("VALUES ('ж', 1, x'01', 'a', NULL), ('🎄', 2.5, x'', 'bc', 'д'), (NULL, NULL, x'ff', '', 'ё🎄ё')"),
            (Json{{"columns", {"column1", "column2", "column3", "column4", "column5"}},
                  {"rows",
                   {{"ж", 1.0, {1}, "a", nullptr},
                    {"🎄", 2.5, Json::array(), "bc", "д"},
                    {nullptr, nullptr, {255}, "", "ё🎄ё"}}}}));
}

// A number or text the same as the cell above it in the block goes as its letter alone; blobs and nulls never do.
TEST_F(SqlPackedRows, CellsTheSameAsTheOnesAboveGoAsTheirLetterAlone) {
  const std::string query =
      "VALUES ('x', 1, x'01', 'ж'), ('x', 1, x'01', 'ж'), ('y', 1.0, NULL, 'ж'), (NULL, 1, NULL, 'ж'), "
      "('y', 0.0, NULL, NULL), ('y', '0.0', NULL, NULL)";
  // In rows of four letters: aibc, rrbr, arnr, nrnr, ainn, rann. 1.0 counts as a repeat of 1, the
  // 'y' below a null is written again, and the text '0.0' is no repeat of the number 0.0.
  EXPECT_EQ(from_text(connection.select(query, Json::array(), {}, {}, RowsForm::packed).text)["rows"][0].at(0),
            "aibcrrbrarnrnrnrainnrann");
  EXPECT_EQ(packed(query).at("rows"), Json::parse(connection.select(query, Json::array()).text).at("rows"));
}

// A number goes in the fewest bytes that give back its double exactly: a 32-bit integer, or one divided by 100, in
// the width its block's largest needs; any other as its double.
struct NumberCase {
  const char* expression;
  // The letter of the single cell: i for an integer, h for hundredths, f for a double.
  const char* kinds;
  const char* integers;  // the width digit, "" for none
};

class SqlPackedNumber : public SqlPackedRows, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(SqlPackedNumber, TakesTheNarrowestExactForm) {
  const auto& [expression, kinds, integers] = GetParam();
  const std::string query = std::string("SELECT ") + expression + " AS v";
  const Json block = from_text(connection.select(query, Json::array(), {}, {}, RowsForm::packed).text)["rows"][0];
  EXPECT_EQ(block.at(0), kinds);
  if (*integers != '\0') EXPECT_EQ(block.at(3).get<std::string>().substr(0, 1), integers);
  const Json value = packed(query).at("rows").at(0).at(0);
  const Json expected = Json::parse(connection.select(query, Json::array()).text).at("rows").at(0).at(0);
  EXPECT_EQ(value, expected);
}

// The cases sit at the limits: 127 fits one byte and 128 needs two; 21474836.47 is 2147483647
// hundredths, the largest signed 32-bit value, and 21474836.48 is one too many. -0.0 stays a
// double because an integer has no negative zero. The check of the letter guards this, as -0.0 and
// 0.0 compare equal.
INSTANTIATE_TEST_SUITE_P(Numbers, SqlPackedNumber,
                         ::testing::Values(NumberCase{"127", "i", "1"}, NumberCase{"-128", "i", "1"},
                                           NumberCase{"128", "i", "2"}, NumberCase{"-32769", "i", "4"},
                                           NumberCase{"2147483647", "i", "4"}, NumberCase{"-2147483648", "i", "4"},
                                           NumberCase{"2147483648", "f", ""}, NumberCase{"100.0", "i", "1"},
                                           NumberCase{"150.5", "h", "2"}, NumberCase{"-0.07", "h", "1"},
                                           NumberCase{"21474836.47", "h", "4"}, NumberCase{"21474836.48", "f", ""},
                                           NumberCase{"0.001", "f", ""}, NumberCase{"0.1 + 0.2", "f", ""},
                                           NumberCase{"-0.0", "f", ""}, NumberCase{"9007199254740993", "f", ""}));

// A row of the same letters as the one before goes as "="; a block's first row, in each part, is written out.
TEST_F(SqlPackedRows, RowsOfTheSameLettersAsTheOneBeforeGoAsOneLetter) {
  const std::string query =
      "VALUES (1, 'a', NULL), (2, 'b', NULL), (2, 'b', NULL), (3, 'ж', NULL), (4, 'щ', 5.5), (5, 'э', 6.5)";
  // In rows: ian, =, rrn, icn, ich, =. The third row has the values of the second, yet its letters
  // are rrn and not ian, so it can't go as "=".
  EXPECT_EQ(from_text(connection.select(query, Json::array(), {}, {}, RowsForm::packed).text)["rows"][0].at(0),
            "ian=rrnicnich=");
  EXPECT_EQ(packed(query).at("rows"), Json::parse(connection.select(query, Json::array()).text).at("rows"));
  std::vector<std::string> parts;
  const Connection::PartSink sink = [&parts](std::string part) { parts.push_back(std::move(part)); };
  // The sink adds the earlier parts while select runs, and the returned text is added after it, so
  // the parts end up in order.
  parts.push_back(connection.select(query, Json::array(), {1, 1}, sink, RowsForm::packed).text);
  ASSERT_EQ(parts.size(), 6U);
  // This part opens a block of its own, so its row is spelled out with full cells, where the whole
  // answer could use "=" or r.
  EXPECT_EQ(Json::parse(parts[2]).at(0).at(0), "ian");
  EXPECT_EQ(decoded(parts), packed(query));
}

// ASCII and Russian text goes after the prefix it shares with the ASCII or Russian text above it; other text, and
// text below anything else, is written whole.
TEST_F(SqlPackedRows, TextGoesAfterThePrefixItSharesWithTheTextAbove) {
  const std::string query =
      "VALUES ('SKU-10', 'Товар 1'), ('SKU-11', 'Товар 2'), ('SKU-11', 'Товарищ'), ('SKU-2', 'Тов'), "
      "('id 1', 'Т'), ('id ж', NULL), ('🎄a', 'x'), ('🎄b', 'xж'), ('x', 'xж'), ('xy', '')";
  // In rows: ac, pq, rq, pq, aq, qn, wa, wq, ar, pa. The whole text decides between p and q, not
  // its rest: "Товар 2" adds just an ASCII digit and is still q. "id ж" can share "id " with the
  // ASCII text above, while 'x' below '🎄b' is written whole, and so is an empty text.
  EXPECT_EQ(from_text(connection.select(query, Json::array(), {}, {}, RowsForm::packed).text)["rows"][0].at(0),
            "acpqrqpqaqqnwawqarpa");
  EXPECT_EQ(packed(query).at("rows"), Json::parse(connection.select(query, Json::array()).text).at("rows"));
}

// Russian text takes a byte a character; any other character sends the text as UTF-8.
TEST_F(SqlPackedRows, RussianTextGoesInOneByteACharacterAndOtherTextAsUtf8) {
  const Json block = from_text(connection
                                   .select("VALUES ('Цена – 5 ₽'), ('Цена – 5 руб.'), ('ascii')",
                                           Json::array(), {}, {}, RowsForm::packed)
                                   .text)["rows"][0];
  // One character without a byte in the table, ₽, sends the whole first text as UTF-8. The second
  // shares "Цена – 5 " with it but goes as c and not q, because the text above it is w.
  EXPECT_EQ(block.at(0), "wca");
  EXPECT_EQ(base64_bytes(block.at(6)), "\xD6\xE5\xED\xE0 \x96 5 \xF0\xF3\xE1.");
  EXPECT_EQ(base64_bytes(block.at(5)), "Цена – 5 ₽");
}

// The lengths take the fewest bytes that hold a block's largest one.
struct WidthCase {
  int largest;
  char width;
};

class SqlPackedLengths : public SqlPackedRows, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(SqlPackedLengths, TakeTheBytesOfTheLargest) {
  const auto& [largest, width] = GetParam();
  // printf repeats x to the wanted length. As the text doesn't begin like 'ab', no prefix is
  // shared and its full length is stored; the blob's length goes into the same section.
  const std::string query = "VALUES ('ab', x'01'), (printf('%." + std::to_string(largest) + "c', 'x'), zeroblob(" +
                            std::to_string(largest) + "))";
  const std::string text = connection.select(query, Json::array(), {}, {}, RowsForm::packed).text;
  EXPECT_EQ(from_text(text)["rows"][0].at(4).get<std::string>().at(0), width);
  EXPECT_EQ(packed(query).at("rows"), Json::parse(connection.select(query, Json::array()).text).at("rows"));
}

// There is no width of three bytes: 65535 still fits two, and 65536 goes straight to four.
INSTANTIATE_TEST_SUITE_P(Widths, SqlPackedLengths,
                         ::testing::Values(WidthCase{255, '1'}, WidthCase{256, '2'}, WidthCase{65535, '2'},
                                           WidthCase{65536, '4'}, WidthCase{70000, '4'}));

// A whole answer is text the page script hands over without parsing it: no JSON object, ASCII only.
TEST_F(SqlPackedRows, AWholeAnswerIsPlainTextWithItsColumnNamesEscaped) {
  const auto answer = [&](const std::string& query) {
    return connection.select(query, Json::array(), {}, {}, RowsForm::packed);
  };
  const velmar::JsonAnswer empty = answer("SELECT 1 AS v, 'ж' AS \"имя\" WHERE 0");
  EXPECT_TRUE(empty.plain);
  EXPECT_EQ(empty.text, R"(["v","\u0438\u043c\u044f"])");
  const velmar::JsonAnswer rows = answer("SELECT 1 AS \"№\", 'ж' AS w");
  EXPECT_TRUE(rows.plain);
  // The sizes cut the last line into "ic", the integers "1AQ==", the lengths "1AQ==" and the
  // Cyrillic bytes "5g=="; the other four sections are empty. Both "1AQ==" are a width of one byte
  // and the value 1, and "5g==" is the byte 0xE6, ж.
  EXPECT_EQ(rows.text, "[\"\\u2116\",\"w\"]\n2,0,0,5,5,0,4,0\nic1AQ==1AQ==5g==");
  EXPECT_EQ(packed("SELECT 1 AS \"№\", 'ж' AS w"), (Json{{"columns", {"№", "w"}}, {"rows", {{1.0, "ж"}}}}));
}

// Parts go as in the JSON form, each with one block of its own rows; together they are the whole answer.
TEST_F(SqlPackedRows, LargeResultsGoInPartsOfOneBlockEach) {
  connection.execute("CREATE TABLE item (id INTEGER PRIMARY KEY, name TEXT, photo BLOB)", Json::array());
  // Stored in a table first, so that the random blobs are the same in each select below. Names
  // switch between ASCII and Russian, and four photos in five are null.
  connection.execute(
      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
      "INSERT INTO item (name, photo) SELECT CASE WHEN i % 3 = 0 THEN 'товар ' || i ELSE 'item ' || i END, "
      "CASE WHEN i % 5 = 0 THEN randomblob(i) END FROM n",
      Json::array());
  const std::string query = "SELECT id, name, photo FROM item ORDER BY id";
  const Json whole = packed(query);
  ASSERT_EQ(whole.at("rows").size(), 300U);
  EXPECT_EQ(whole.at("rows"), Json::parse(connection.select(query, Json::array()).text).at("rows"));
  std::vector<std::string> parts;
  const Connection::PartSink sink = [&parts](std::string part) { parts.push_back(std::move(part)); };
  parts.push_back(connection.select(query, Json::array(), {1000, 4000}, sink, RowsForm::packed).text);
  // Makes sure the answer really was split, or the comparison below would prove little.
  EXPECT_GT(parts.size(), 4U);
  EXPECT_EQ(decoded(parts), whole);
}

}  // namespace
