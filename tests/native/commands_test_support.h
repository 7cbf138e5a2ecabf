/*
 * Lets a test wait for a command's answer, which may come from another thread. RecordingReply
 * stores it under a mutex and wakes the waiting test; TempDir supplies a folder that goes away
 * with the object.
 */
#pragma once
// Shared fixtures of the own-command tests: a reply that records its answer, and a scratch folder.
#include <stdlib.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "bridge/invoke.h"

namespace velmar::testing {

struct Answer {
  bool resolved = false;
  Json value;
  std::string error;
  std::thread::id thread;
};

class RecordingReply : public Reply {
 public:
  void resolve(Json value) override { settle({true, std::move(value), {}, std::this_thread::get_id()}); }
  void reject(std::string message) override {
    settle({false, nullptr, std::move(message), std::this_thread::get_id()});
  }

  // Gives nullopt on timeout; otherwise a copy, so the answer can be read again.
  std::optional<Answer> wait(std::chrono::milliseconds timeout = std::chrono::seconds(10)) {
    std::unique_lock lock(mutex_);
    answered_.wait_for(lock, timeout, [this] { return answer_.has_value(); });
    return answer_;
  }

  std::optional<Answer> current() {
    std::lock_guard lock(mutex_);
    return answer_;
  }

 private:
  void settle(Answer answer) {
    std::lock_guard lock(mutex_);
    // The first answer stands: a second resolve or reject cannot change what the test sees.
    if (!answer_) answer_ = std::move(answer);
    answered_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable answered_;
  std::optional<Answer> answer_;
};

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "velmar-commands-XXXXXX").string();
    // mkdtemp writes the chosen name over the X characters, so it needs the string's own buffer.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would delete the folder while the other object still uses it.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace velmar::testing
