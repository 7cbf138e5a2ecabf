#include "host/page_socket.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "text/frames.h"

namespace velmar {
namespace {

// The largest invoke text taken; a longer one is answered as too large and its bytes skipped.
constexpr std::size_t longest_frame = max_invoke_message_bytes;
constexpr std::size_t read_chunk = 256 * 1024;

// All of `text` or nothing more (the page went away); no SIGPIPE when the other end closed.
bool write_all(int fd, const std::string& text) {
  std::size_t written = 0;
  while (written < text.size()) {
    const ssize_t sent = ::send(fd, text.data() + written, text.size() - written, MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    written += static_cast<std::size_t>(sent);
  }
  return true;
}

}  // namespace

std::shared_ptr<PageSocket> PageSocket::open(std::string token, Take take) {
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return nullptr;
  return std::shared_ptr<PageSocket>(new PageSocket(ends[0], ends[1], std::move(token), std::move(take)));
}

PageSocket::PageSocket(int own_end, int page_end, std::string token, Take take)
    : fd_(own_end), page_end_(page_end), token_(std::move(token)), take_(std::move(take)) {
  reader_ = std::thread([this] { read_frames(); });
  writer_ = std::thread([this] { write_frames(); });
}

PageSocket::~PageSocket() {
  close();
  if (page_end_ >= 0) ::close(page_end_);
  ::close(fd_);
}

int PageSocket::take_page_end() { return std::exchange(page_end_, -1); }

bool PageSocket::is_open() const {
  std::lock_guard lock(mutex_);
  return !closed_;
}

// Written at once when nothing is queued and the socket takes it whole without waiting; else the writer goes on.
void PageSocket::send(std::uint32_t id, std::string text) {
  std::string frame = frame_header(id, text.size());
  frame += text;
  std::string().swap(text);
  {
    std::lock_guard lock(mutex_);
    if (closed_) return;
    if (outgoing_.empty() && !writing_) {
      const ssize_t sent = ::send(fd_, frame.data(), frame.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
      if (sent == static_cast<ssize_t>(frame.size())) return;
      if (sent > 0) frame.erase(0, static_cast<std::size_t>(sent));
    }
    outgoing_.push_back(std::move(frame));
  }
  wake_writer_.notify_one();
}

void PageSocket::close() {
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
    outgoing_.clear();
  }
  wake_writer_.notify_one();
  // Ends a read or a write waiting on the page.
  ::shutdown(fd_, SHUT_RDWR);
  if (reader_.joinable()) reader_.join();
  if (writer_.joinable()) writer_.join();
}

void PageSocket::read_frames() {
  FrameReader frames(longest_frame);
  std::string chunk(read_chunk, '\0');
  for (;;) {
    const ssize_t got = ::read(fd_, chunk.data(), chunk.size());
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return;
    frames.add(std::string_view(chunk.data(), static_cast<std::size_t>(got)));
    while (frames.has_frame()) {
      Frame frame = frames.take();
      if (frame.too_large) {
        take_(frame.id, MessageRefusal::too_large);
        continue;
      }
      take_(frame.id, read_invoke_message(frame.bytes, token_));
    }
  }
}

void PageSocket::write_frames() {
  for (;;) {
    std::string frame;
    {
      std::unique_lock lock(mutex_);
      wake_writer_.wait(lock, [this] { return closed_ || !outgoing_.empty(); });
      if (closed_) return;
      frame = std::move(outgoing_.front());
      outgoing_.pop_front();
      writing_ = true;
    }
    const bool written = write_all(fd_, frame);
    std::lock_guard lock(mutex_);
    writing_ = false;
    if (!written) {
      // The page went away: nothing more is queued for it.
      closed_ = true;
      outgoing_.clear();
      return;
    }
  }
}

}  // namespace velmar
