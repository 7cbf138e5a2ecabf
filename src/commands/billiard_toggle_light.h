#pragma once
// Switches a billiard table's light through its configured driver.
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "bridge/invoke.h"
#include "core/worker_pool.h"

namespace velmar {

struct LightRelayOptions {
  std::chrono::milliseconds timeout = std::chrono::seconds(10);
};

// The relay request address "{url}/?pin={pin}&state={1|0}" of an "http_relay" configuration.
std::string relay_address(const Json& config, bool on);

// Throws CommandError (or the JSON parser's error) for a configuration it cannot use; otherwise `done` hears,
// once and on the network thread, nothing or the text the page shows. Holds no thread while the board answers.
void toggle_table_light(const std::string& driver, const std::string& config, bool on, const LightRelayOptions& options,
                        std::function<void(std::optional<std::string>)> done);

// {driver, config, on} -> null
void billiard_toggle_light_command(const Json& args, WorkerPool& pool, const ReplyPtr& reply);

}  // namespace velmar
