/*
 * Builds a relay address from a table's JSON configuration and requests it over HTTP to switch the
 * light. The command reads its arguments, toggle_table_light picks the driver, and the outcome
 * comes back through done, which settles the page's reply. A configuration that cannot be used
 * throws before a request starts; a failure of the request itself reaches done as text.
 */
#include "commands/billiard_toggle_light.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

#include "bridge/args.h"
#include "commands/command_error.h"
#include "net/http_get.h"
#include "net/http_url.h"

namespace velmar {
namespace {

constexpr std::uint64_t default_pin = 1;

// A non-negative integer number, or a text of decimal digits only; anything else is the default.
std::uint64_t relay_pin(const Json& config) {
  const auto found = config.find("pin");
  if (found == config.end()) return default_pin;
  const Json& pin = *found;
  if (pin.is_number_unsigned()) return pin.get<std::uint64_t>();
  // The JSON parser stores non-negative integers as unsigned; this takes a signed value of zero or
  // more, such as one set from C++ code.
  if (pin.is_number_integer() && pin.get<std::int64_t>() >= 0)
    return static_cast<std::uint64_t>(pin.get<std::int64_t>());
  if (!pin.is_string()) return default_pin;
  const auto& digits = pin.get_ref<const std::string&>();
  if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isdigit(c); })) {
    return default_pin;
  }
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Digits beyond the 64-bit range make from_chars report an error: "007" gives 7, but
  // "18446744073709551616" gives the default 1.
  return error == std::errc() && end == digits.data() + digits.size() ? value : default_pin;
}

std::string relay_url(const Json& config) {
  const auto found = config.find("url");
  return found != config.end() && found->is_string() ? found->get<std::string>() : std::string();
}

void switch_http_relay(const std::string& config_text, bool on, const LightRelayOptions& options,
                       std::function<void(std::optional<std::string>)> done) {
  const std::string address = relay_address(Json::parse(config_text), on);
  const auto url = parse_http_url(address);
  if (!url) throw CommandError("Relay URL must be an absolute http or https address");
  http_get_status(*url, options.timeout, [done = std::move(done)](HttpStatusOutcome outcome) {
    if (const auto* error = std::get_if<std::string>(&outcome)) return done(*error);
    const int status = std::get<int>(outcome);
    // A 204 counts as success, a 404 becomes the text "HTTP 404".
    done(status >= 200 && status <= 299 ? std::nullopt : std::optional<std::string>("HTTP " + std::to_string(status)));
  });
}

}  // namespace

std::string relay_address(const Json& config, bool on) {
  // A configuration that is not an object is read as an empty one, with pin 1 and no url, so
  // switching off gives "/?pin=1&state=0".
  const Json settings = config.is_object() ? config : Json::object();
  return relay_url(settings) + "/?pin=" + std::to_string(relay_pin(settings)) + "&state=" + (on ? "1" : "0");
}

// A driver named here without an implementation throws and done is not called; an unknown one
// calls done before returning, on the caller's thread.
void toggle_table_light(const std::string& driver, const std::string& config, bool on, const LightRelayOptions& options,
                        std::function<void(std::optional<std::string>)> done) {
  if (driver == "http_relay") return switch_http_relay(config, on, options, std::move(done));
  if (driver == "tuya") throw CommandError("Tuya driver: not yet implemented in this build");
  if (driver == "mqtt") throw CommandError("MQTT driver: coming in next version");
  // A table without a known driver has nothing to switch.
  done(std::nullopt);
}

void billiard_toggle_light_command(const Json& args, WorkerPool&, const ReplyPtr& reply) {
  const std::string command = "billiard_toggle_light";
  const std::string driver = require_string(command, args, "driver");
  const std::string config = require_string(command, args, "config");
  const bool on = require_bool(command, args, "on");
  // The lambda holds its own reference to reply, which keeps it alive until the outcome arrives.
  // The empty options mean the default timeout of 10 seconds.
  toggle_table_light(driver, config, on, {}, [reply](std::optional<std::string> error) {
    if (error) return reply->reject(std::move(*error));
    reply->resolve(nullptr);
  });
}

}  // namespace velmar
