/*
 * Turns accelerated compositing off when there is no GL renderer or its name contains that of a
 * known software one; otherwise the toolkit decides.
 */
#include "platform/hardware_acceleration.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

namespace velmar::platform {

HardwareAcceleration hardware_acceleration_for(const std::optional<std::string>& gl_renderer) {
  // Without any GL the toolkit could not composite on a GPU either.
  if (!gl_renderer || gl_renderer->empty()) return HardwareAcceleration::never;
  std::string name = *gl_renderer;
  // The markers are lower case and may stand anywhere in the name, so "Mesa LLVMpipe" becomes
  // "mesa llvmpipe" and matches.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
  constexpr std::array<std::string_view, 6> software_rasterisers = {
      "llvmpipe", "softpipe", "swrast", "software rasterizer", "swiftshader", "basic render driver"};
  const bool software = std::any_of(software_rasterisers.begin(), software_rasterisers.end(),
                                    [&](std::string_view marker) { return name.find(marker) != std::string::npos; });
  return software ? HardwareAcceleration::never : HardwareAcceleration::toolkit_default;
}

}  // namespace velmar::platform
