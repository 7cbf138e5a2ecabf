#pragma once
// What the shell needs of the operating system. Implemented per platform under src/platform/<os>/.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmar::platform {

// Per-user application-data folder of the identifier (Linux: $XDG_DATA_HOME/<identifier>).
std::optional<std::filesystem::path> app_data_dir();

// Per-user cache folder of the identifier (Linux: $XDG_CACHE_HOME/<identifier>).
std::filesystem::path cache_dir();

// Stable machine identity (Linux: /etc/machine-id, then /var/lib/dbus/machine-id), when it has the expected form.
std::optional<std::string> machine_identity();

// Folder that downloads are saved into (Linux: the XDG Downloads folder).
std::filesystem::path downloads_dir();

// Opens a URL or file with the desktop's default handler; false when it could not be started.
bool open_with_default_handler(const std::string& url_or_path);

// Shows the folder that holds the item, with the item selected where the desktop can.
bool reveal_item_in_folder(const std::filesystem::path& item);

// Registers this executable as the handler of the URL scheme for the current user.
bool register_url_scheme(const std::string& scheme, const std::filesystem::path& executable);

// Desktop notification; false when no notification service answers.
bool show_notification(const std::string& title, const std::string& body);
bool notifications_available();

// Name of the OpenGL renderer (GL_RENDERER) of the machine's first hardware graphics device, else of its software
// one, read without the display; none when no GL context can be made. The probe runs in a child process that
// start_gl_renderer_probe starts early (before any thread, as it forks); gl_renderer waits for its answer.
void start_gl_renderer_probe();
std::optional<std::string> gl_renderer();

// Hands memory the process freed back to the system (Linux: glibc keeps freed arenas for reuse otherwise).
void release_free_memory();

// The running executable's own path.
std::filesystem::path executable_path();

// Starts the executable as a new process that outlives this one; false when it could not be started.
bool start_detached(const std::filesystem::path& executable, const std::vector<std::string>& arguments);

// Children of this process that have not exited yet and whose program name begins with `name_prefix`.
std::vector<int> running_children(std::string_view name_prefix);

// One running instance per data folder. The first start claims `key` and hears every later start's message on
// the main loop through `on_message`; a later start hands over `message` and learns to end.
enum class InstanceClaim { primary, handed_over, holder_not_answering, unavailable };
InstanceClaim claim_single_instance(const std::string& key, const std::string& message,
                                    std::function<void(const std::string&)> on_message);
// While this instance closes: a later start's hand-over goes unanswered, so it waits until the name is released.
void stop_answering_later_starts();
// Lets the next start become the primary instance.
void release_single_instance();

}  // namespace velmar::platform
