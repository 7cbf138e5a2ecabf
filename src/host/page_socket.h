#pragma once
// The shell's end of a view's page socket: one end of a socket pair, the other handed to the web extension in the
// view's web process. Invoke texts come as frames (text/frames.h); each answer goes back as a frame of the invoke's
// id. Reading and writing run on the socket's own two threads, so the page's texts cost WebKit nothing and a page
// slow to read holds back no other work.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <variant>

#include "bridge/invoke_message.h"

namespace velmar {

class PageSocket {
 public:
  // Called on the reading thread with each invoke read, its id and the message or why it was refused.
  using Take = std::function<void(std::uint32_t id, std::variant<InvokeMessage, MessageRefusal> message)>;

  // Opens the pair and starts reading; null when the system gives no socket pair.
  static std::shared_ptr<PageSocket> open(std::string token, Take take);
  ~PageSocket();
  PageSocket(const PageSocket&) = delete;
  PageSocket& operator=(const PageSocket&) = delete;

  // The page's end, once; the caller owns it.
  int take_page_end();
  // From any thread; dropped once the socket is closed or its page went away.
  void send(std::uint32_t id, std::string text);
  bool is_open() const;
  // Ends both threads and waits for them. Not from a callback of this socket.
  void close();

 private:
  PageSocket(int own_end, int page_end, std::string token, Take take);
  void read_frames();
  void write_frames();

  const int fd_;
  int page_end_;
  const std::string token_;
  const Take take_;
  mutable std::mutex mutex_;
  std::condition_variable wake_writer_;
  std::deque<std::string> outgoing_;
  bool closed_ = false;
  bool writing_ = false;  // the writer is writing a frame it took from `outgoing_`
  std::thread reader_;
  std::thread writer_;
};

}  // namespace velmar
