/*
 * Writes and reads frames: a header of two little-endian 32-bit numbers, the id and the body's
 * length, then the body. The reader takes bytes in pieces of any size, keeps its place between
 * calls and queues each finished frame for take().
 */
#include "text/frames.h"

#include <algorithm>

namespace velmar {
namespace {

void put_u32(std::string& out, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((value >> shift) & 0xff));
}

std::uint32_t get_u32(std::string_view bytes) {
  std::uint32_t value = 0;
  for (int at = 3; at >= 0; --at) value = (value << 8) | static_cast<unsigned char>(bytes[at]);
  return value;
}

}  // namespace

std::string frame_header(std::uint32_t id, std::size_t length) {
  std::string header;
  header.reserve(frame_header_bytes);
  put_u32(header, id);
  put_u32(header, static_cast<std::uint32_t>(length));
  return header;
}

void FrameReader::add(std::string_view bytes) {
  while (!bytes.empty()) {
    if (!in_frame_) {
      const std::size_t taken = std::min(frame_header_bytes - header_.size(), bytes.size());
      header_.append(bytes.substr(0, taken));
      bytes.remove_prefix(taken);
      // The header itself may be split between calls; what has come so far waits in header_.
      if (header_.size() < frame_header_bytes) return;
      current_ = Frame{get_u32(header_), {}, false};
      wanted_ = get_u32(std::string_view(header_).substr(4));
      current_.too_large = wanted_ > longest_;
      if (!current_.too_large) current_.bytes.reserve(wanted_);
      header_.clear();
      in_frame_ = true;
    }
    const std::size_t taken = std::min(wanted_, bytes.size());
    // The body of a frame that is too large is counted but not stored, so the reader still finds
    // where the next header starts.
    if (!current_.too_large) current_.bytes.append(bytes.substr(0, taken));
    bytes.remove_prefix(taken);
    wanted_ -= taken;
    // Also true straight after the header of an empty body, which finishes that frame without
    // waiting for more bytes.
    if (wanted_ == 0) {
      frames_.push_back(std::move(current_));
      current_ = Frame{};
      in_frame_ = false;
    }
  }
}

// Needs a finished frame in the queue, as front() of an empty one is undefined.
Frame FrameReader::take() {
  Frame frame = std::move(frames_.front());
  frames_.pop_front();
  return frame;
}

}  // namespace velmar
