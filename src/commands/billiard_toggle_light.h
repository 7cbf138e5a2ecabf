#pragma once
// Switches a billiard table's light through its configured driver.
#include <chrono>
#include <string>

#include "bridge/invoke.h"

namespace velmar {

struct LightRelayOptions {
  std::chrono::milliseconds timeout = std::chrono::seconds(10);
};

// The relay request address "{url}/?pin={pin}&state={1|0}" of an "http_relay" configuration.
std::string relay_address(const Json& config, bool on);

// Throws CommandError, HttpError (or the JSON parser's error) with the text the page shows.
void toggle_table_light(const std::string& driver, const std::string& config, bool on,
                        const LightRelayOptions& options = {});

// {driver, config, on} -> null
Json billiard_toggle_light_command(const Json& args);

}  // namespace velmar
