#pragma once
// A select's rows packed for the page in ASCII only: WebKit makes an ASCII answer its string at once and moves it
// in one byte a character, where an answer with non-ASCII text is first converted to UTF-16 as a whole, and the
// page takes the rows apart without parsing every value as JSON.
//
// A block of rows is a JSON array of eight strings:
//   kinds     one letter a cell, row after row: "n" null, "f" number, "i" integer, "h" hundredths, "a" ASCII text,
//             "c" Russian text, "p" and "q" ASCII and Russian text that starts with some of the text above it
//             (ASCII or Russian too), "w" other text, "b" blob, "r" the same number or text as the cell above it in
//             the block (a column's business, unit, flags and empty lists mostly are), which then takes nothing in
//             the other strings; a row whose letters are the same as the row before's goes as the one letter "="
//   ascii     the "a" cells' text, and the "p" cells' past the prefix they share, one after another
//   numbers   base64 of the "f" cells as little-endian doubles (integers past 2^53 round as JSON numbers do)
//   integers  one per "i" and "h" cell: a number that is a 32-bit integer, or one divided by 100 (as the page
//             divides it, to the same double), such as most prices; the digit 1, 2 or 4, the bytes each takes (the
//             fewest that hold every one in two's complement), then base64 of them as little-endian integers
//   lengths   one per "a", "c", "w" and "b" cell: characters (UTF-16 units for "w"), bytes for "b"; two per "p"
//             and "q" cell: the characters of the prefix, then those after it; the digit and base64 as for the
//             integers, unsigned
//   wide      base64 of the "w" cells' UTF-8, one after another (bytes that are no UTF-8 become U+FFFD)
//   cyrillic  base64 of the "c" cells, and the "q" cells' past their prefix, in windows-1251, one byte a
//             character: text of ASCII, the Russian letters and a few signs, which is most of the non-ASCII text
//             here, in half the bytes of UTF-8
//   blobs     base64 of the "b" cells' bytes, one after another
// Infinite reals are null cells, as JSON has no infinity.
#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace velmar::sql {

class PackedRows {
 public:
  void add_row(sqlite3_stmt* statement, int columns);
  bool empty() const { return kinds_.empty(); }
  // About the bytes the block takes once written.
  std::size_t size() const;
  // Appends the block of the rows added since the last one.
  void append_block(std::string& out);
  // The same block for a text answer: a line feed, the sizes of its eight strings in decimal, separated by commas,
  // a line feed, then the seven strings one after another.
  void append_text_block(std::string& out);

 private:
  void add_text(std::string_view text, std::optional<std::string>& above_text);
  // ASCII or Russian text in windows-1251 (`text`), written after the prefix it shares with `above_text` (the
  // text above it in the same form) when there is one, and then kept as `above_text`.
  void add_single_byte_text(std::optional<std::string>& above_text, std::string_view text, char kind,
                            char prefixed_kind, std::string& section);
  static std::size_t shared_prefix(const std::optional<std::string>& above_text, std::string_view text);
  void add_number(std::string& above, double number);
  void add_integer(std::int32_t integer);
  void add_length(std::uint32_t length);
  // The bytes each integer and each length takes: the fewest that hold every one written since the last block.
  std::size_t integer_width() const;
  std::size_t length_width() const;
  // Whether the cell is the same `kind` of value as `above`, the cell above it (kind and bytes, empty for none): then
  // its kind is written; else it becomes `above`.
  bool repeats(std::string& above, char kind, std::string_view value);
  // Numbers, integers, lengths, wide, cyrillic and blobs, `between()` called between two of them.
  template <typename Between>
  void append_encoded(std::string& out, Between between) const;
  void clear();

  std::string kinds_;
  std::string last_row_kinds_;  // the letters of the last row written out in full
  std::string ascii_;
  std::vector<double> numbers_;
  std::vector<std::int32_t> integers_;
  std::int32_t least_integer_ = 0;
  std::int32_t most_integer_ = 0;
  std::vector<std::uint32_t> lengths_;
  std::uint32_t largest_length_ = 0;
  std::string wide_;
  std::string cyrillic_;
  std::string blobs_;
  std::vector<std::string> above_;  // a column's last cell in the block
  // A column's last cell in the block in windows-1251 when it was ASCII or Russian text.
  std::vector<std::optional<std::string>> above_text_;
  std::string single_byte_;  // the text being added, in windows-1251
};

}  // namespace velmar::sql
