#pragma once
// Frames of a byte stream between the shell and its web extension: a 4-byte id and a 4-byte length, both
// little-endian, then that many bytes.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

namespace velmar {

inline constexpr std::size_t frame_header_bytes = 8;

std::string frame_header(std::uint32_t id, std::size_t length);

struct Frame {
  std::uint32_t id = 0;
  std::string bytes;
  bool too_large = false;  // its bytes were longer than the reader takes and were skipped
};

// Takes the stream's bytes as they come and gives the frames they complete, in order. A frame longer than
// `longest` is skipped (not kept) and given with `too_large` set, so its sender can be answered.
class FrameReader {
 public:
  explicit FrameReader(std::size_t longest) : longest_(longest) {}

  void add(std::string_view bytes);
  bool has_frame() const { return !frames_.empty(); }
  Frame take();

 private:
  std::size_t longest_;
  std::string header_;
  Frame current_;
  std::size_t wanted_ = 0;  // bytes of the current frame still to come, once its header is read
  bool in_frame_ = false;
  std::deque<Frame> frames_;
};

}  // namespace velmar
