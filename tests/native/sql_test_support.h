#pragma once
// Select answers ({columns, rows}) as the row objects the page makes of them.
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>

#include "bridge/invoke.h"

namespace velmar::testing {

inline Json row_objects(const Json& answer) {
  Json objects = Json::array();
  for (const Json& values : answer.at("rows")) {
    Json row = Json::object();
    for (std::size_t i = 0; i < values.size(); ++i) row[answer.at("columns").at(i).get<std::string>()] = values[i];
    objects.push_back(std::move(row));
  }
  return objects;
}

// Keeps the answer's JSON text as the bridge receives it.
class TextReply : public Reply {
 public:
  void resolve(Json value) override { settle(value.dump()); }
  void resolve_json(std::string text) override { settle(std::move(text)); }
  void reject(std::string message) override { settle("error: " + message); }

  const std::string& wait() {
    std::unique_lock lock(mutex_);
    answered_.wait(lock, [this] { return text_.has_value(); });
    return *text_;
  }

 private:
  void settle(std::string text) {
    std::lock_guard lock(mutex_);
    if (!text_) text_ = std::move(text);
    answered_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable answered_;
  std::optional<std::string> text_;
};

}  // namespace velmar::testing
