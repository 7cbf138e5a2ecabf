/*
 * Checks the rule that turns a GL renderer name into an acceleration policy, and the probe that
 * supplies the name. The table needs no driver, while the probe test makes the GL library find
 * none.
 */
#include "platform/hardware_acceleration.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/platform.h"

namespace velmar::platform {
namespace {

struct RendererCase {
  std::optional<std::string> renderer;
  HardwareAcceleration policy;
};
class Renderers : public testing::TestWithParam<RendererCase> {};

TEST_P(Renderers, SoftwareRasterisersDrawWithoutCompositing) {
  EXPECT_EQ(hardware_acceleration_for(GetParam().renderer), GetParam().policy);
}

constexpr auto never = HardwareAcceleration::never;
constexpr auto gpu = HardwareAcceleration::toolkit_default;

// Matching ignores case and finds a marker anywhere in the name, as in the zink entry that wraps
// llvmpipe. "LLVM" alone is no marker: the radeonsi name contains it and keeps the toolkit
// default. A missing or empty name counts as software.
INSTANTIATE_TEST_SUITE_P(
    Table, Renderers,
    testing::Values(RendererCase{"llvmpipe (LLVM 15.0.6, 256 bits)", never}, RendererCase{"softpipe", never},
                    RendererCase{"Software Rasterizer", never}, RendererCase{"Mesa OffScreen swrast", never},
                    RendererCase{"Google SwiftShader", never}, RendererCase{"LLVMPIPE", never},
                    RendererCase{"D3D12 (Microsoft Basic Render Driver)", never},
                    RendererCase{"zink Vulkan 1.3(llvmpipe (LLVM 15.0.6, 256 bits) (MESA_LLVMPIPE))", never},
                    RendererCase{std::nullopt, never}, RendererCase{"", never},
                    RendererCase{"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", gpu},
                    RendererCase{"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", gpu},
                    RendererCase{"NVIDIA GeForce RTX 3060/PCIe/SSE2", gpu},
                    RendererCase{"virgl (AMD Radeon RX 6600)", gpu}));

// A machine whose GL library finds no driver at all: the probe answers none instead of ending the process.
TEST(GlRenderer, WithoutAnyGlDriverAnswersNone) {
  // Both variables stay set for the rest of the process, so tests that run later in it inherit
  // them.
  setenv("__EGL_VENDOR_LIBRARY_FILENAMES", "/nonexistent/vendor.json", 1);
  setenv("__EGL_VENDOR_LIBRARY_DIRS", "/nonexistent", 1);
  EXPECT_EQ(gl_renderer(), std::nullopt);
  // Asked twice, because a failed first attempt must not change the next answer.
  EXPECT_EQ(gl_renderer(), std::nullopt);
}

}  // namespace
}  // namespace velmar::platform
