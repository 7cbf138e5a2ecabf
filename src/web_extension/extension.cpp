// Loaded by WebKit into the web process. On the shell's message it collects the page's JavaScript garbage at once
// and answers with the time it took; pages cannot send such messages, so no page can start it. At load it lets
// WebKit's allocator keep freed pages longer. It gives each page's main frame a function that carries the
// bridge's invoke texts to the shell: over the page socket the shell hands our own pages (frames of text/frames.h
// on a socket pair, which WebKit does not carry), else as user messages. The shell checks such a text as it
// checks a script message's (the token, the view's address).
#include <JavaScriptCore/JSBase.h>
#include <dlfcn.h>
#include <gio/gunixfdlist.h>
#include <glib-unix.h>
#include <sys/socket.h>
#include <unistd.h>
#include <webkit2/webkit-web-extension.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>

#include "text/frames.h"

// Exported by JavaScriptCore but declared only in its private headers. The public JSGarbageCollect only hastens
// the next collection, which can come tens of seconds later while the page is idle.
extern "C" JS_EXPORT void JSSynchronousGarbageCollectForDebugging(JSContextRef context);

namespace {

// WebKit's allocator (libpas) hands pages unused for 300 ms back to the system from a background thread. A page
// busy with the bridge (one large answer after another, a sync page after the next) then faults the same pages
// back in, which costs more than parsing the answers; the 100,000-row select took 2.5 times as long. Pages unused
// for 10 s are still given back. The setting is exported by JavaScriptCore but declared in no public header, so it
// is looked up at run time; without it the allocator keeps its own.
constexpr uint64_t keep_freed_pages_ns = 10'000'000'000;

void keep_freed_pages() {
  auto* max_epoch_delta = static_cast<uint64_t*>(dlsym(RTLD_DEFAULT, "pas_scavenger_max_epoch_delta"));
  if (!max_epoch_delta) return;
  __atomic_store_n(max_epoch_delta, keep_freed_pages_ns, __ATOMIC_RELAXED);
  g_log("velmar", G_LOG_LEVEL_DEBUG, "the web process keeps freed pages for %.0f s", keep_freed_pages_ns / 1e9);
}

// Names agreed with the shell (host/script_channel.cpp) and the bridge script (bridge/page_script.cpp).
constexpr const char* invoke_message = "velmar.invoke";
constexpr const char* socket_message = "velmar.socket";
constexpr const char* send_function = "__velmarSend";
constexpr const char* link_key = "velmar-link";
constexpr const char* unanswered = R"({"error":"the shell did not answer"})";

WebKitWebExtension* the_extension = nullptr;

// The answer's text to the page's callback, which the call hands back.
void answer(JSCValue* callback, const char* text, std::size_t length) {
  GBytes* bytes = g_bytes_new_static(text, length);
  JSCValue* value = jsc_value_new_string_from_bytes(jsc_value_get_context(callback), bytes);
  g_bytes_unref(bytes);
  JSCValue* returned = jsc_value_function_call(callback, JSC_TYPE_VALUE, value, G_TYPE_NONE);
  if (returned) g_object_unref(returned);
  g_object_unref(value);
  g_object_unref(callback);
}

void answer_unanswered(JSCValue* callback) { answer(callback, unanswered, std::strlen(unanswered)); }

// A page's way to the shell: its socket once the shell handed one, and the invokes waiting for their answers.
class PageLink {
 public:
  ~PageLink() { drop_socket(false); }

  // A new document never writes to the socket of the one before, which the shell closes once it committed; the
  // earlier document's waiting callbacks are let go unanswered. Its own socket comes after.
  void document_cleared() { drop_socket(false); }

  // The socket is taken once no invoke sent as a message waits, so that invokes reach the shell in order.
  bool sends_on_socket() const { return fd_ >= 0 && by_message_ == 0; }

  void send_on_socket(const char* text, JSCValue* callback) {
    const std::uint32_t id = next_id_++;
    const std::size_t length = std::strlen(text);
    if (!write_all(velmar::frame_header(id, length)) || !write_all(std::string_view(text, length))) {
      answer_unanswered(callback);
      drop_socket(true);
      return;
    }
    waiting_[id] = callback;
  }

  void sent_as_message() { ++by_message_; }
  void answered_as_message() { --by_message_; }

  void take_socket(int fd) {
    drop_socket(true);
    fd_ = fd;
    source_ = g_unix_fd_add(fd, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP | G_IO_ERR), on_readable, this);
  }

 private:
  static gboolean on_readable(gint, GIOCondition, gpointer data) {
    auto* link = static_cast<PageLink*>(data);
    char chunk[64 * 1024];
    for (;;) {
      const ssize_t got = ::recv(link->fd_, chunk, sizeof chunk, MSG_DONTWAIT);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
      if (got <= 0) {
        link->source_ = 0;
        link->drop_socket(true);
        return G_SOURCE_REMOVE;
      }
      link->frames_.add(std::string_view(chunk, static_cast<std::size_t>(got)));
    }
    while (link->frames_.has_frame()) {
      velmar::Frame frame = link->frames_.take();
      const auto waiting = link->waiting_.find(frame.id);
      if (waiting == link->waiting_.end()) continue;
      JSCValue* callback = waiting->second;
      link->waiting_.erase(waiting);
      answer(callback, frame.bytes.data(), frame.bytes.size());
    }
    return G_SOURCE_CONTINUE;
  }

  bool write_all(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t sent = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent < 0 && errno == EINTR) continue;
      if (sent <= 0) return false;
      bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
  }

  // Later invokes go as messages; those still waiting on it are answered as unanswered, or only let go.
  void drop_socket(bool answer_waiting) {
    if (source_) g_source_remove(source_);
    source_ = 0;
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    frames_ = velmar::FrameReader(longest_answer);
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& [id, callback] : waiting) {
      if (answer_waiting) {
        answer_unanswered(callback);
      } else {
        g_object_unref(callback);
      }
    }
  }

  static constexpr std::size_t longest_answer = std::size_t{1} << 31;
  int fd_ = -1;
  guint source_ = 0;
  velmar::FrameReader frames_{longest_answer};
  std::unordered_map<std::uint32_t, JSCValue*> waiting_;
  std::uint32_t next_id_ = 1;
  int by_message_ = 0;
};

PageLink& link_of(WebKitWebPage* page) {
  auto* link = static_cast<PageLink*>(g_object_get_data(G_OBJECT(page), link_key));
  if (!link) {
    link = new PageLink();
    g_object_set_data_full(G_OBJECT(page), link_key, link, [](gpointer data) { delete static_cast<PageLink*>(data); });
  }
  return *link;
}

struct MessageInvoke {
  JSCValue* callback;
  guint64 page_id;
};

// The answer of an invoke sent as a message; a failure to reach the shell goes as the bridge's error answer.
void on_invoke_answered(GObject* page, GAsyncResult* result, gpointer data) {
  std::unique_ptr<MessageInvoke> invoke(static_cast<MessageInvoke*>(data));
  if (WebKitWebPage* still = webkit_web_extension_get_page(the_extension, invoke->page_id)) {
    link_of(still).answered_as_message();
  }
  WebKitUserMessage* reply = webkit_web_page_send_message_to_view_finish(WEBKIT_WEB_PAGE(page), result, nullptr);
  GVariant* text = reply ? webkit_user_message_get_parameters(reply) : nullptr;
  if (text && g_variant_is_of_type(text, G_VARIANT_TYPE_STRING)) {
    gsize length = 0;
    const gchar* chars = g_variant_get_string(text, &length);
    answer(invoke->callback, chars, length);
  } else {
    answer_unanswered(invoke->callback);
  }
  if (reply) g_object_unref(reply);
}

// __velmarSend(text, callback): the text to the shell; callback(answer text) once it answers.
void send_invoke(const char* text, JSCValue* callback, gpointer page_id) {
  WebKitWebPage* page = webkit_web_extension_get_page(the_extension, GPOINTER_TO_UINT(page_id));
  if (!page || !text || !jsc_value_is_function(callback)) return;
  PageLink& link = link_of(page);
  if (link.sends_on_socket()) {
    link.send_on_socket(text, JSC_VALUE(g_object_ref(callback)));
    return;
  }
  link.sent_as_message();
  webkit_web_page_send_message_to_view(
      page, webkit_user_message_new(invoke_message, g_variant_new_string(text)), nullptr, on_invoke_answered,
      new MessageInvoke{JSC_VALUE(g_object_ref(callback)), webkit_web_page_get_id(page)});
}

constexpr const char* collect_message = "velmar.collect-garbage";

gboolean on_user_message(WebKitWebPage* page, WebKitUserMessage* message, gpointer) {
  if (g_strcmp0(webkit_user_message_get_name(message), socket_message) == 0) {
    GUnixFDList* fds = webkit_user_message_get_fd_list(message);
    const int fd = fds && g_unix_fd_list_get_length(fds) == 1 ? g_unix_fd_list_get(fds, 0, nullptr) : -1;
    if (fd >= 0) link_of(page).take_socket(fd);
    return TRUE;
  }
  if (g_strcmp0(webkit_user_message_get_name(message), collect_message) != 0) return FALSE;
  const auto start = std::chrono::steady_clock::now();
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  JSGlobalContextRef context = webkit_frame_get_javascript_global_context(webkit_web_page_get_main_frame(page));
  G_GNUC_END_IGNORE_DEPRECATIONS
  if (context) JSSynchronousGarbageCollectForDebugging(context);
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  webkit_user_message_send_reply(message, webkit_user_message_new(collect_message, g_variant_new_double(ms)));
  return TRUE;
}

void on_window_object_cleared(WebKitScriptWorld* world, WebKitWebPage* page, WebKitFrame* frame, gpointer) {
  if (!webkit_frame_is_main_frame(frame)) return;
  link_of(page).document_cleared();
  JSCContext* context = webkit_frame_get_js_context_for_script_world(frame, world);
  JSCValue* send = jsc_value_new_function(context, send_function, G_CALLBACK(send_invoke),
                                          GUINT_TO_POINTER(webkit_web_page_get_id(page)), nullptr, G_TYPE_NONE, 2,
                                          G_TYPE_STRING, JSC_TYPE_VALUE);
  JSCValue* window = jsc_context_get_global_object(context);
  // The bridge script takes it and deletes it.
  jsc_value_object_define_property_data(window, send_function, JSC_VALUE_PROPERTY_CONFIGURABLE, send);
  g_object_unref(window);
  g_object_unref(send);
  g_object_unref(context);
}

void on_page_created(WebKitWebExtension*, WebKitWebPage* page, gpointer) {
  g_signal_connect(page, "user-message-received", G_CALLBACK(on_user_message), nullptr);
}

}  // namespace

extern "C" G_MODULE_EXPORT void webkit_web_extension_initialize(WebKitWebExtension* extension) {
  keep_freed_pages();
  the_extension = extension;
  g_signal_connect(extension, "page-created", G_CALLBACK(on_page_created), nullptr);
  g_signal_connect(webkit_script_world_get_default(), "window-object-cleared", G_CALLBACK(on_window_object_cleared),
                   nullptr);
}
