#include "host/page_socket.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <mutex>
#include <vector>

#include "text/frames.h"

namespace velmar {
namespace {

std::string frame(std::uint32_t id, const std::string& bytes) { return frame_header(id, bytes.size()) + bytes; }

struct SplitCase {
  std::string label;
  std::size_t piece;  // the stream comes in pieces of this many bytes
};

class FramesInPieces : public ::testing::TestWithParam<SplitCase> {};

// However the stream is cut, the frames come whole and in order; a frame too long is skipped, the next kept.
TEST_P(FramesInPieces, ComeWholeAndInOrder) {
  const std::string stream = frame(1, "first") + frame(2, "") + frame(7, std::string(40, 'x')) + frame(9, "Продажа");
  FrameReader reader(32);
  std::vector<Frame> frames;
  for (std::size_t at = 0; at < stream.size(); at += GetParam().piece) {
    reader.add(std::string_view(stream).substr(at, GetParam().piece));
    while (reader.has_frame()) frames.push_back(reader.take());
  }
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_EQ(frames[0].id, 1u);
  EXPECT_EQ(frames[0].bytes, "first");
  EXPECT_EQ(frames[1].id, 2u);
  EXPECT_EQ(frames[1].bytes, "");
  EXPECT_EQ(frames[2].id, 7u);
  EXPECT_TRUE(frames[2].too_large);
  EXPECT_EQ(frames[2].bytes, "");
  EXPECT_EQ(frames[3].id, 9u);
  EXPECT_FALSE(frames[3].too_large);
  EXPECT_EQ(frames[3].bytes, "Продажа");
}

INSTANTIATE_TEST_SUITE_P(Stream, FramesInPieces,
                         ::testing::Values(SplitCase{"byte_by_byte", 1}, SplitCase{"inside_headers", 3},
                                           SplitCase{"odd_pieces", 13}, SplitCase{"all_at_once", 4096}),
                         [](const auto& info) { return info.param.label; });

TEST(Frames, HeaderIsIdThenLengthLittleEndian) {
  EXPECT_EQ(frame_header(0x01020304, 0x0a0b0c0d), std::string("\x04\x03\x02\x01\x0d\x0c\x0b\x0a", 8));
}

constexpr const char* token = "0123abcd";

// What the page's end reads until `count` frames came.
std::vector<Frame> read_frames(int fd, std::size_t count) {
  FrameReader reader(8 << 20);
  std::vector<Frame> frames;
  char chunk[4096];
  while (frames.size() < count) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got <= 0) break;
    reader.add(std::string_view(chunk, static_cast<std::size_t>(got)));
    while (reader.has_frame()) frames.push_back(reader.take());
  }
  return frames;
}

struct Taken {
  std::mutex mutex;
  std::vector<std::pair<std::uint32_t, std::variant<InvokeMessage, MessageRefusal>>> messages;
  std::promise<void> enough;
  std::size_t wanted = 0;
};

std::shared_ptr<PageSocket> socket_taking(Taken& taken) {
  return PageSocket::open(token, [&taken](std::uint32_t id, std::variant<InvokeMessage, MessageRefusal> message) {
    std::lock_guard lock(taken.mutex);
    taken.messages.emplace_back(id, std::move(message));
    if (taken.messages.size() == taken.wanted) taken.enough.set_value();
  });
}

// The page's invokes are read with their ids and checked as script messages are; answers go back in frames of
// the same ids, also one larger than the socket holds at once.
TEST(PageSocket, ReadsInvokesAndAnswersThem) {
  Taken taken;
  taken.wanted = 3;
  auto socket = socket_taking(taken);
  ASSERT_TRUE(socket);
  const int page = socket->take_page_end();
  const std::string requests = frame(5, R"(["0123abcd","greet",{"name":"Ann"}])") +
                               frame(6, R"(["wrong-token","greet",{}])") + frame(7, R"(["0123abcd",oops)");
  ASSERT_EQ(::write(page, requests.data(), requests.size()), static_cast<ssize_t>(requests.size()));
  ASSERT_EQ(taken.enough.get_future().wait_for(std::chrono::seconds(5)), std::future_status::ready);
  ASSERT_EQ(taken.messages.size(), 3u);
  EXPECT_EQ(taken.messages[0].first, 5u);
  ASSERT_TRUE(std::holds_alternative<InvokeMessage>(taken.messages[0].second));
  EXPECT_EQ(std::get<InvokeMessage>(taken.messages[0].second).command, "greet");
  EXPECT_EQ(std::get<MessageRefusal>(taken.messages[1].second), MessageRefusal::wrong_token);
  EXPECT_EQ(std::get<MessageRefusal>(taken.messages[2].second), MessageRefusal::malformed);

  const std::string large(3 << 20, 'a');
  socket->send(5, R"({"ok":"hello"})");
  socket->send(6, large);
  socket->send(7, "last");
  const auto answers = read_frames(page, 3);
  ASSERT_EQ(answers.size(), 3u);
  EXPECT_EQ(answers[0].id, 5u);
  EXPECT_EQ(answers[0].bytes, R"({"ok":"hello"})");
  EXPECT_EQ(answers[1].bytes.size(), large.size());
  EXPECT_EQ(answers[2].bytes, "last");
  socket->close();
  ::close(page);
}

// A page that went away ends nothing but its socket: answers to it are dropped, and closing does not wait on it.
TEST(PageSocket, OutlivesItsPage) {
  Taken taken;
  auto socket = socket_taking(taken);
  ASSERT_TRUE(socket);
  ::close(socket->take_page_end());
  socket->send(1, std::string(1 << 20, 'a'));
  socket->send(2, "after");
  socket->close();
  EXPECT_FALSE(socket->is_open());
  socket->send(3, "closed");
}

}  // namespace
}  // namespace velmar
