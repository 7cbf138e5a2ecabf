/*
 * Answers with an identifier for this installation that stays the same between runs because it is
 * kept in a file in the app's data folder. A stored text is used first; otherwise the machine
 * identity, or a made-up one when there is none, is hashed, saved and returned.
 */
#include "commands/device_id.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>

#include "platform/platform.h"
#include "text/utf8.h"

namespace velmar {
namespace {

constexpr const char* device_id_file_name = "analytics_device_id.txt";
// Goes into the hash, so another prefix gives other identifiers wherever none is stored yet.
constexpr const char* identity_prefix = "velmar-analytics-v1:";

std::optional<std::string> read_file(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string text;
  char chunk[4096];
  ssize_t count = 0;
  while ((count = ::read(fd, chunk, sizeof chunk)) != 0) {
    // An interrupted read is tried again; another error leaves count negative, so the text read so
    // far is dropped after the close.
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) break;
    text.append(chunk, static_cast<std::size_t>(count));
  }
  ::close(fd);
  if (count < 0) return std::nullopt;
  return text;
}

// A file that cannot be read, is not UTF-8 or holds only white space counts as missing.
std::optional<std::string> read_stored_id(const std::filesystem::path& file) {
  const auto text = read_file(file);
  if (!text || !utf8::is_valid(*text)) return std::nullopt;
  const std::string_view trimmed = utf8::trim_white_space(*text);
  if (trimmed.empty()) return std::nullopt;
  return std::string(trimmed);
}

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    // write may take only a part of the bytes, so the loop goes on with what is left.
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Writes a temporary file beside the target and renames it over the target, so a reader
// (or a crash) never sees a half-written identifier.
bool write_file_atomically(const std::filesystem::path& file, std::string_view content) {
  static std::atomic<unsigned> sequence{0};
  // Process id and counter keep the names of running processes and of calls apart, and the
  // target's own folder keeps the rename inside one directory. In process 4711 the first name is
  // ".analytics_device_id.txt.4711.0.tmp".
  const std::filesystem::path temporary =
      file.parent_path() /
      ("." + file.filename().string() + "." + std::to_string(::getpid()) + "." + std::to_string(sequence++) + ".tmp");
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // The bytes are flushed before the rename, or a crash could leave the final name on an empty or
  // partial file.
  const bool written = write_all(fd, content) && ::fsync(fd) == 0;
  const bool closed = ::close(fd) == 0;
  std::error_code error;
  if (written && closed) std::filesystem::rename(temporary, file, error);
  if (!written || !closed || error) {
    std::filesystem::remove(temporary, error);
    return false;
  }
  return true;
}

}  // namespace

DeviceIdSources platform_device_id_sources() { return {platform::app_data_dir, platform::machine_identity}; }

std::string fallback_installation_identity() {
  const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
  // A clock set before 1970 counts as 0. The text changes with process and time, so only the
  // stored file keeps an identifier made from it stable.
  const auto nanoseconds = std::max<std::chrono::nanoseconds::rep>(
      0, std::chrono::duration_cast<std::chrono::nanoseconds>(since_epoch).count());
  return "native-installation:" + std::to_string(::getpid()) + ":" + std::to_string(nanoseconds);
}

std::string installation_id_for(const std::string& identity) {
  const std::string text = identity_prefix + identity;
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("SHA-256 is not available");
  }
  static constexpr char hex[] = "0123456789abcdef";
  std::string id;
  for (unsigned int i = 0; i < length; ++i) {
    // High half first: the byte 0xAF gives "af", and the 32 bytes of a SHA-256 digest give 64
    // characters.
    id += hex[digest[i] >> 4];
    id += hex[digest[i] & 0x0F];
  }
  return id;
}

std::optional<std::string> platform_device_id(const DeviceIdSources& sources) {
  const auto folder = sources.app_data_dir();
  if (!folder) return std::nullopt;
  const std::filesystem::path file = *folder / device_id_file_name;
  if (auto stored = read_stored_id(file)) return stored;

  const auto machine = sources.machine_identity();
  const std::string id = installation_id_for(machine ? *machine : fallback_installation_identity());
  std::error_code error;
  std::filesystem::create_directories(*folder, error);
  // A folder that already exists is no error. An identifier that could not be saved is not
  // returned, since one made from the fallback identity would be different at the next call.
  if (error || !write_file_atomically(file, id)) return std::nullopt;
  return id;
}

Json get_platform_device_id_command(const Json&) {
  try {
    if (auto id = platform_device_id(platform_device_id_sources())) return *id;
  } catch (const std::exception&) {
    // Every failure answers null.
  }
  return nullptr;
}

}  // namespace velmar
