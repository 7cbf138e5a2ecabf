// One running instance per data folder, over an abstract Unix socket named after the user and the folder.
// Both ends check the peer's user, since abstract names are visible to every user of the machine.
#include <glib-unix.h>
#include <glib.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include "platform/platform.h"

namespace velmar::platform {
namespace {

constexpr int handover_timeout_ms = 5000;
constexpr char acknowledgement = '\n';
// A later start's message is read off the main thread, whole within this time and size, or dropped.
constexpr auto message_read_time = std::chrono::seconds(2);
constexpr std::size_t message_limit = 64 * 1024;
// Hand-overs read at once; more connections meanwhile are closed unread.
constexpr int readers_at_once = 4;
std::atomic<int> readers = 0;

struct Listener {
  int fd = -1;
  guint source = 0;
  std::function<void(const std::string&)> on_message;
};
Listener listener;

// The data folder however it was spelt: "a//b/", a symbolic link to it and "a/b" are one folder.
std::string folder_key(const std::string& folder) {
  std::error_code error;
  std::filesystem::path path = std::filesystem::weakly_canonical(folder, error);
  if (error) path = std::filesystem::path(folder).lexically_normal();
  if (!path.has_filename() && path.has_relative_path()) path = path.parent_path();
  return path.string();
}

sockaddr_un address_for(const std::string& key, socklen_t& length) {
  const std::string name =
      "velmar-" + std::to_string(getuid()) + "-" + std::to_string(std::hash<std::string>{}(folder_key(key)));
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::memcpy(address.sun_path + 1, name.data(), name.size());  // leading NUL: abstract namespace
  length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
  return address;
}

bool peer_is_same_user(int fd) {
  ucred credentials{};
  socklen_t size = sizeof credentials;
  return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 && credentials.uid == getuid();
}

void set_timeout(int fd, int milliseconds) {
  timeval timeout{milliseconds / 1000, (milliseconds % 1000) * 1000};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
}

bool send_all(int fd, const std::string& text) {
  size_t sent = 0;
  while (sent < text.size()) {
    const ssize_t n = send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}

// The message runs to the end of the stream (the sender shuts its side down); nothing when it is not whole
// within the read time and the size limit.
std::optional<std::string> receive_message(int fd) {
  const auto deadline = std::chrono::steady_clock::now() + message_read_time;
  std::string text;
  char buffer[4096];
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd readable{fd, POLLIN, 0};
    if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
    const ssize_t n = recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n == 0) return text;
    if (n < 0) {
      if (errno == EAGAIN || errno == EINTR) continue;
      return std::nullopt;
    }
    text.append(buffer, static_cast<std::size_t>(n));
    if (text.size() > message_limit) return std::nullopt;
  }
}

struct Handover {
  int fd;
  std::string message;
};

// On the main loop: the running instance takes the message, then the sender learns it was taken.
gboolean deliver_handover(gpointer data) {
  auto* handover = static_cast<Handover*>(data);
  if (listener.source != 0 && listener.on_message) {
    listener.on_message(handover->message);
    send_all(handover->fd, std::string(1, acknowledgement));
  }
  close(handover->fd);
  delete handover;
  return G_SOURCE_REMOVE;
}

void read_handover(int client) {
  const auto message = receive_message(client);
  --readers;
  if (!message) {
    close(client);
    return;
  }
  g_main_context_invoke(nullptr, deliver_handover, new Handover{client, *message});
}

gboolean accept_start(gint fd, GIOCondition, gpointer) {
  const int client = accept4(fd, nullptr, nullptr, SOCK_CLOEXEC);
  if (client < 0) return G_SOURCE_CONTINUE;
  set_timeout(client, 1000);
  if (!peer_is_same_user(client) || readers >= readers_at_once) {
    close(client);
    return G_SOURCE_CONTINUE;
  }
  ++readers;
  std::thread(read_handover, client).detach();
  return G_SOURCE_CONTINUE;
}

// Another instance holds the name: hand it the message and wait until it has taken it.
bool hand_over(const sockaddr_un& address, socklen_t length, const std::string& message) {
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  set_timeout(fd, handover_timeout_ms);
  bool delivered = false;
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 && peer_is_same_user(fd) &&
      send_all(fd, message) && shutdown(fd, SHUT_WR) == 0) {
    char answer = 0;
    delivered = recv(fd, &answer, 1, 0) == 1 && answer == acknowledgement;
  }
  close(fd);
  return delivered;
}

}  // namespace

InstanceClaim claim_single_instance(const std::string& key, const std::string& message,
                                    std::function<void(const std::string&)> on_message) {
  socklen_t length = 0;
  const sockaddr_un address = address_for(key, length);
  for (int attempt = 0; attempt < 3; ++attempt) {
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return InstanceClaim::unavailable;
    if (bind(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0 && listen(fd, 8) == 0) {
      listener.fd = fd;
      listener.on_message = std::move(on_message);
      listener.source = g_unix_fd_add(fd, G_IO_IN, accept_start, nullptr);
      return InstanceClaim::primary;
    }
    const int bind_error = errno;
    close(fd);
    if (bind_error != EADDRINUSE) return InstanceClaim::unavailable;
    if (hand_over(address, length, message)) return InstanceClaim::handed_over;
    // The holder went away meanwhile, or does not answer: try to take the name once more.
  }
  return InstanceClaim::holder_not_answering;
}

// The name stays bound: a later start's connection waits in the backlog and is refused when the name goes.
void stop_answering_later_starts() {
  if (listener.source) g_source_remove(listener.source);
  listener.source = 0;
}

void release_single_instance() {
  stop_answering_later_starts();
  if (listener.fd >= 0) close(listener.fd);
  listener = Listener{};
}

}  // namespace velmar::platform
