#pragma once
// The page side of the invoke bridge: installs window.__VELMAR__ {invoke, listen, unlisten} before any page script.
#include <string>
#include <string_view>

#include "bridge/invoke.h"

namespace velmar {

// Name of the script message channel the page posts invokes to.
inline constexpr std::string_view bridge_channel = "velmar";

// The command the bridge script posts for each later part of a large answer, by its id ({"id": id}).
inline constexpr std::string_view answer_part_command = "__velmar_answer_part";

// `token` ties messages to this script, so a frame without it cannot post invokes.
std::string bridge_page_script(std::string_view token);

// JavaScript that hands one event to the page's listeners.
std::string event_delivery_script(const std::string& event, const Json& payload);

}  // namespace velmar
