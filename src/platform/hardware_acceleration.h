#pragma once
// Whether web views composite on the GPU. Under a software OpenGL renderer (as on a machine without a graphics
// driver, or under Xvfb) compositing costs the web process its buffers and the renderer's own library and saves
// nothing, so views draw without it there.
#include <optional>
#include <string>

namespace velmar::platform {

enum class HardwareAcceleration { toolkit_default, never };

// From the OpenGL renderer's name (GL_RENDERER), or none when no GL context could be made at all.
HardwareAcceleration hardware_acceleration_for(const std::optional<std::string>& gl_renderer);

}  // namespace velmar::platform
