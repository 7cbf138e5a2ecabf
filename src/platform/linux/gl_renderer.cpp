// The renderer is read in a forked child: loading a GL driver (and a software rasteriser's LLVM) costs time and
// memory the shell should not keep, and a driver that crashes takes only the child with it.
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <sstream>
#include <string_view>

#include "platform/platform.h"

namespace velmar::platform {
namespace {

constexpr unsigned gl_renderer_name = 0x1F01;  // GL_RENDERER
constexpr std::size_t longest_name = 512;
constexpr auto probe_patience = std::chrono::seconds(10);

bool has_extension(const char* extensions, std::string_view name) {
  std::istringstream list(extensions ? extensions : "");
  for (std::string extension; list >> extension;) {
    if (extension == name) return true;
  }
  return false;
}

template <typename Function>
Function egl_function(const char* name) {
  return reinterpret_cast<Function>(eglGetProcAddress(name));
}

// The first device that is not a software one, else the first (Mesa always lists its software rasteriser).
EGLDeviceEXT preferred_device() {
  const auto query_devices = egl_function<PFNEGLQUERYDEVICESEXTPROC>("eglQueryDevicesEXT");
  const auto query_device_string = egl_function<PFNEGLQUERYDEVICESTRINGEXTPROC>("eglQueryDeviceStringEXT");
  if (!query_devices || !query_device_string) return EGL_NO_DEVICE_EXT;
  std::array<EGLDeviceEXT, 16> devices{};
  EGLint count = 0;
  if (!query_devices(devices.size(), devices.data(), &count) || count <= 0) return EGL_NO_DEVICE_EXT;
  for (EGLint i = 0; i < count; ++i) {
    if (!has_extension(query_device_string(devices[i], EGL_EXTENSIONS), "EGL_MESA_device_software")) {
      return devices[i];
    }
  }
  return devices[0];
}

// A small off-screen OpenGL ES context on the device platform, which needs no window system.
std::string renderer_of_preferred_device() {
  if (!has_extension(eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS), "EGL_EXT_platform_device")) return {};
  const auto platform_display = egl_function<PFNEGLGETPLATFORMDISPLAYEXTPROC>("eglGetPlatformDisplayEXT");
  const auto get_string = egl_function<const unsigned char* (*)(unsigned)>("glGetString");
  const EGLDeviceEXT device = preferred_device();
  if (!platform_display || !get_string || device == EGL_NO_DEVICE_EXT) return {};
  EGLDisplay display = platform_display(EGL_PLATFORM_DEVICE_EXT, device, nullptr);
  if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API)) {
    return {};
  }
  const EGLint config_attributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                      EGL_NONE};
  const EGLint surface_attributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
  const EGLint context_attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  EGLConfig config = nullptr;
  EGLint configs = 0;
  if (!eglChooseConfig(display, config_attributes, &config, 1, &configs) || configs < 1) return {};
  EGLSurface surface = eglCreatePbufferSurface(display, config, surface_attributes);
  EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, context_attributes);
  if (surface == EGL_NO_SURFACE || context == EGL_NO_CONTEXT || !eglMakeCurrent(display, surface, surface, context)) {
    return {};
  }
  const auto* name = get_string(gl_renderer_name);
  return name ? std::string(reinterpret_cast<const char*>(name)).substr(0, longest_name) : std::string();
}

// The child answers through a pipe and ends without tearing anything down. It holds none of the shell's standard
// streams (whoever waits for them to close need not wait for it) and dies with the shell.
[[noreturn]] void answer_and_exit(int answer, pid_t shell) {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (getppid() != shell) _exit(0);
  if (const int quiet = open("/dev/null", O_RDWR); quiet >= 0) {
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(quiet, stream);
    if (quiet > STDERR_FILENO) close(quiet);
  }
  const std::string renderer = renderer_of_preferred_device();
  for (std::size_t written = 0; written < renderer.size();) {
    const ssize_t count = write(answer, renderer.data() + written, renderer.size() - written);
    if (count <= 0) break;
    written += static_cast<std::size_t>(count);
  }
  _exit(0);
}

struct Probe {
  pid_t child = -1;
  int answer = -1;
  bool finished = false;
  std::optional<std::string> renderer;
};

Probe& probe() {
  static Probe running;
  return running;
}

std::string read_answer(int answer, pid_t child) {
  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + probe_patience;
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd ready{answer, POLLIN, 0};
    const int polled = left.count() > 0 ? poll(&ready, 1, static_cast<int>(left.count())) : 0;
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) {
      kill(child, SIGKILL);
      return {};
    }
    char chunk[256];
    const ssize_t count = read(answer, chunk, sizeof chunk);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0 || text.size() > longest_name) return text;
    text.append(chunk, static_cast<std::size_t>(count));
  }
}

}  // namespace

void start_gl_renderer_probe() {
  Probe& state = probe();
  if (state.child >= 0 || state.finished) return;
  int pipe_ends[2];
  if (pipe2(pipe_ends, O_CLOEXEC) != 0) return;
  const pid_t shell = getpid();
  const pid_t child = fork();
  if (child == 0) {
    close(pipe_ends[0]);
    answer_and_exit(pipe_ends[1], shell);
  }
  close(pipe_ends[1]);
  if (child < 0) {
    close(pipe_ends[0]);
    return;
  }
  state.child = child;
  state.answer = pipe_ends[0];
}

std::optional<std::string> gl_renderer() {
  Probe& state = probe();
  if (state.finished) return state.renderer;
  start_gl_renderer_probe();
  state.finished = true;
  if (state.child < 0) return std::nullopt;
  const std::string text = read_answer(state.answer, state.child);
  close(state.answer);
  int status = 0;
  // A child someone else has reaped already gave its whole answer before it ended.
  const bool answered =
      waitpid(state.child, &status, 0) == state.child ? WIFEXITED(status) && WEXITSTATUS(status) == 0 : errno == ECHILD;
  if (answered && !text.empty() && text.size() <= longest_name) state.renderer = text;
  return state.renderer;
}

}  // namespace velmar::platform
