/*
 * Packs SQLite result rows into a compact block: a letter per cell in kinds_, with the cell's data
 * appended to a section chosen by its type. add_row compares cells with the ones above them and
 * marks repeats and shared prefixes; a row whose letters equal the previous row's becomes a single
 * '='. A reader must therefore take the cells in order, drawing from the sections as the letters
 * say. append_block or append_text_block then writes the sections in a fixed order and clears the
 * state, so a block can be read without the ones before it.
 */
#include "plugins/sql/packed_rows.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

#include "plugins/sql/json_text.h"
#include "text/base64.h"

namespace velmar::sql {
namespace {

static_assert(std::endian::native == std::endian::little, "the page reads the numbers and lengths as little-endian");

template <typename T>
std::string_view bytes_of(const std::vector<T>& values) {
  return {reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T)};
}

constexpr std::size_t base64_size(std::size_t bytes) { return (bytes + 2) / 3 * 4; }

// The text in windows-1251 when it has only ASCII, the Russian letters and the few signs beside them (no-break
// space, guillemets, dashes, numero sign); false, `out` as before, for any other character.
bool append_windows_1251(std::string& out, std::string_view text) {
  const std::size_t start = out.size();
  // Reading past the end gives 0, which fits none of the ranges below, so a cut-off sequence is
  // refused.
  const auto byte = [&](std::size_t at) { return at < text.size() ? static_cast<unsigned char>(text[at]) : 0; };
  for (std::size_t at = 0; at < text.size();) {
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
      out.push_back(static_cast<char>(lead));
      ++at;
      continue;
    }
    const unsigned char second = byte(at + 1);
    const unsigned char third = byte(at + 2);
    int mapped = -1;
    std::size_t length = 2;
    if (lead == 0xD0 && second >= 0x90 && second <= 0xBF) {
      // D0 90 becomes C0 and D0 BF becomes EF; the next branch goes on from F0, as UTF-8 splits
      // the alphabet between two lead bytes.
      mapped = 0xC0 + (second - 0x90);  // А..п
    } else if (lead == 0xD1 && second >= 0x80 && second <= 0x8F) {
      mapped = 0xF0 + (second - 0x80);  // р..я
    } else if (lead == 0xD0 && second == 0x81) {
      mapped = 0xA8;  // Ё
    } else if (lead == 0xD1 && second == 0x91) {
      mapped = 0xB8;  // ё
    } else if (lead == 0xC2 && (second == 0xA0 || second == 0xAB || second == 0xBB)) {
      mapped = second;
    } else if (lead == 0xE2 && second == 0x80 && (third == 0x93 || third == 0x94)) {
      mapped = third + 3;  // en and em dash
      length = 3;
    } else if (lead == 0xE2 && second == 0x84 && third == 0x96) {
      mapped = 0xB9;  // numero sign
      length = 3;
    }
    if (mapped < 0) {
      out.resize(start);
      return false;
    }
    out.push_back(static_cast<char>(mapped));
    at += length;
  }
  return true;
}

// The fewest bytes each that hold every value from `least` to `most`, in two's complement when `is_signed`.
std::size_t width_of(std::int64_t least, std::int64_t most, bool is_signed) {
  const auto fits = [&](int bits) {
    const std::int64_t low = is_signed ? -(std::int64_t{1} << (bits - 1)) : 0;
    const std::int64_t high = is_signed ? (std::int64_t{1} << (bits - 1)) - 1 : (std::int64_t{1} << bits) - 1;
    return least >= low && most <= high;
  };
  // -200 to 100 signed fails 8 bits (-128 to 127) and takes 2 bytes; a largest length of 255 takes
  // 1 and 256 takes 2.
  return fits(8) ? 1 : fits(16) ? 2 : 4;
}

// The width as a digit, then base64 of the values as little-endian integers of that width.
template <typename Integer>
void append_sized(std::string& out, const std::vector<Integer>& values, std::size_t width) {
  out.push_back(static_cast<char>('0' + width));
  if (width == sizeof(Integer)) {
    append_base64(out, bytes_of(values));
    return;
  }
  std::string narrowed(values.size() * width, '\0');
  for (std::size_t at = 0; at < values.size(); ++at) {
    // The unsigned cast keeps the two's complement bits, so the low bytes carry the sign: -200 in
    // 2 bytes is 38 FF.
    const auto value = static_cast<std::uint32_t>(values[at]);
    for (std::size_t byte = 0; byte < width; ++byte)
      narrowed[at * width + byte] = static_cast<char>(value >> (8 * byte));
  }
  append_base64(out, narrowed);
}

// The number as an integer of 32 bits that gives it back exactly when divided by `scale`, if there is one.
std::optional<std::int32_t> scaled_integer(double number, double scale) {
  const double scaled = std::nearbyint(number * scale);
  // The range is tested before the cast, which is undefined for values outside it. Negative zero
  // is refused because an integer would lose its sign.
  if (!(scaled >= INT32_MIN && scaled <= INT32_MAX) || (number == 0 && std::signbit(number))) return std::nullopt;
  const auto integer = static_cast<std::int32_t>(scaled);
  // With a scale of 100, 12.34 gives 1234 and 1234 / 100 is 12.34 again; 0.125 gives 12, which
  // reads back as 0.12 and is refused.
  if (static_cast<double>(integer) / scale != number) return std::nullopt;
  return integer;
}

}  // namespace

void PackedRows::add_row(sqlite3_stmt* statement, int columns) {
  above_.resize(static_cast<std::size_t>(columns));
  above_text_.resize(static_cast<std::size_t>(columns));
  const std::size_t row_start = kinds_.size();
  for (int column = 0; column < columns; ++column) {
    std::string& above = above_[static_cast<std::size_t>(column)];
    std::optional<std::string>& above_text = above_text_[static_cast<std::size_t>(column)];
    const int type = sqlite3_column_type(statement, column);
    // A prefix can refer only to the cell directly above, so a cell of another type ends the
    // chain.
    if (type != SQLITE_TEXT) above_text.reset();
    switch (type) {
      case SQLITE_INTEGER:
        add_number(above, static_cast<double>(sqlite3_column_int64(statement, column)));
        break;
      case SQLITE_FLOAT: {
        const double number = sqlite3_column_double(statement, column);
        if (std::isfinite(number)) {
          add_number(above, number);
        } else {
          kinds_.push_back('n');
          above.clear();
        }
        break;
      }
      case SQLITE_TEXT: {
        const std::string_view text(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                                    static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
        if (!repeats(above, 't', text)) add_text(text, above_text);
        break;
      }
      case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        const int size = sqlite3_column_bytes(statement, column);
        kinds_.push_back('b');
        blobs_.append(bytes, static_cast<std::size_t>(size));
        add_length(static_cast<std::uint32_t>(size));
        // Blobs are written in full each time; clearing `above` keeps a later cell from matching a
        // value further up.
        above.clear();
        break;
      }
      default:
        kinds_.push_back('n');
        above.clear();
    }
  }
  const std::string_view row = std::string_view(kinds_).substr(row_start);
  // Rows (1, x), (2, x), (3, x) give "ia", "ir" and then "=". Only the letters are shortened; the
  // values are already in their sections. last_row_kinds_ keeps the full letters, so a fourth such
  // row also matches.
  if (columns > 0 && row == last_row_kinds_) {
    kinds_.resize(row_start);
    kinds_.push_back('=');
  } else {
    last_row_kinds_.assign(row);
  }
}

bool PackedRows::repeats(std::string& above, char kind, std::string_view value) {
  // The kind stored in front keeps a text from matching a number with the same bytes. Numbers are
  // compared by bytes, so 0.0 and -0.0 differ.
  if (!above.empty() && above.front() == kind && std::string_view(above).substr(1) == value) {
    kinds_.push_back('r');
    return true;
  }
  above.assign(1, kind);
  above.append(value);
  return false;
}

void PackedRows::add_number(std::string& above, double number) {
  if (repeats(above, 'f', {reinterpret_cast<const char*>(&number), sizeof number})) return;
  if (const auto integer = scaled_integer(number, 1)) {
    kinds_.push_back('i');
    add_integer(*integer);
  } else if (const auto hundredths = scaled_integer(number, 100)) {
    kinds_.push_back('h');
    add_integer(*hundredths);
  } else {
    kinds_.push_back('f');
    numbers_.push_back(number);
  }
}

// The prefix of a text shared with the text above it, both in windows-1251, in characters.
std::size_t PackedRows::shared_prefix(const std::optional<std::string>& above_text, std::string_view text) {
  if (!above_text) return 0;
  return static_cast<std::size_t>(
      std::mismatch(text.begin(), text.end(), above_text->begin(), above_text->end()).first - text.begin());
}

void PackedRows::add_single_byte_text(std::optional<std::string>& above_text, std::string_view text, char kind,
                                      char prefixed_kind, std::string& section) {
  // Below "Invoice 17", "Invoice 18" shares 9 characters: the kind is 'p', the lengths are 9 and
  // 1, and only "8" goes to the section. ASCII bytes are the same in windows-1251, so an ASCII
  // text can share a prefix with a Cyrillic one.
  const std::size_t prefix = shared_prefix(above_text, text);
  if (prefix > 0) {
    kinds_.push_back(prefixed_kind);
    add_length(static_cast<std::uint32_t>(prefix));
  } else {
    kinds_.push_back(kind);
  }
  section.append(text.substr(prefix));
  add_length(static_cast<std::uint32_t>(text.size() - prefix));
  above_text = text;
}

void PackedRows::add_text(std::string_view view, std::optional<std::string>& above_text) {
  if (std::all_of(view.begin(), view.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    add_single_byte_text(above_text, view, 'a', 'p', ascii_);
    return;
  }
  single_byte_.clear();
  if (append_windows_1251(single_byte_, view)) {
    add_single_byte_text(above_text, single_byte_, 'c', 'q', cyrillic_);
    return;
  }
  // This section is UTF-8, so its texts cannot share a prefix with single-byte ones and the next
  // cell must start afresh. The length is in UTF-16 units, not bytes.
  above_text.reset();
  kinds_.push_back('w');
  add_length(static_cast<std::uint32_t>(append_utf8_lossy(wide_, view)));
}

void PackedRows::add_integer(std::int32_t integer) {
  integers_.push_back(integer);
  least_integer_ = std::min(least_integer_, integer);
  most_integer_ = std::max(most_integer_, integer);
}

void PackedRows::add_length(std::uint32_t length) {
  lengths_.push_back(length);
  largest_length_ = std::max(largest_length_, length);
}

std::size_t PackedRows::integer_width() const { return width_of(least_integer_, most_integer_, true); }

std::size_t PackedRows::length_width() const { return width_of(0, largest_length_, false); }

// An estimate when used for reserving: ascii_ is counted by its raw length, while JSON escapes can
// make it longer.
std::size_t PackedRows::size() const {
  return kinds_.size() + ascii_.size() + base64_size(numbers_.size() * sizeof(double)) + 2 +
         base64_size(integers_.size() * integer_width()) + base64_size(lengths_.size() * length_width()) +
         base64_size(wide_.size()) + base64_size(cyrillic_.size()) + base64_size(blobs_.size()) + 24;
}

// The order of these sections must match `sizes` in append_text_block. `between` runs between
// sections and not at the ends.
template <typename Between>
void PackedRows::append_encoded(std::string& out, Between between) const {
  append_base64(out, bytes_of(numbers_));
  between();
  append_sized(out, integers_, integer_width());
  between();
  append_sized(out, lengths_, length_width());
  for (const std::string_view bytes :
       {std::string_view(wide_), std::string_view(cyrillic_), std::string_view(blobs_)}) {
    between();
    append_base64(out, bytes);
  }
}

void PackedRows::append_block(std::string& out) {
  out.reserve(out.size() + size() + 16);
  out.push_back('[');
  append_json_string(out, kinds_);
  out.push_back(',');
  append_json_string(out, ascii_);
  out.append(",\"");
  // Closes one JSON string and opens the next; digits and base64 need no escaping.
  append_encoded(out, [&out] { out.append("\",\""); });
  out.append("\"]");
  clear();
}

void PackedRows::append_text_block(std::string& out) {
  // These must be exact, since the sections follow each other with no separator; the added 1 is
  // the width digit that append_sized writes.
  const std::size_t sizes[] = {kinds_.size(),
                               ascii_.size(),
                               base64_size(numbers_.size() * sizeof(double)),
                               1 + base64_size(integers_.size() * integer_width()),
                               1 + base64_size(lengths_.size() * length_width()),
                               base64_size(wide_.size()),
                               base64_size(cyrillic_.size()),
                               base64_size(blobs_.size())};
  out.reserve(out.size() + size() + 64);
  for (const std::size_t& section : sizes) {
    // The loop takes references so that the address tells the first size apart, which gets the
    // newline in front.
    out.push_back(&section == sizes ? '\n' : ',');
    out.append(std::to_string(section));
  }
  out.push_back('\n');
  out.append(kinds_);
  out.append(ascii_);
  append_encoded(out, [] {});
  clear();
}

// The first row of the next block then finds nothing to repeat, shares no prefix and cannot become
// '='.
void PackedRows::clear() {
  for (std::string& above : above_) above.clear();
  for (std::optional<std::string>& above_text : above_text_) above_text.reset();
  kinds_.clear();
  last_row_kinds_.clear();
  ascii_.clear();
  numbers_.clear();
  integers_.clear();
  // Zero stays inside the range, so the width of an empty section is 1.
  least_integer_ = most_integer_ = 0;
  largest_length_ = 0;
  lengths_.clear();
  wide_.clear();
  cyrillic_.clear();
  blobs_.clear();
}

}  // namespace velmar::sql
