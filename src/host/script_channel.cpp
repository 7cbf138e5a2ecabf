#include "host/script_channel.h"

#include <gio/gunixfdlist.h>

#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <optional>
#include <variant>

#include "bridge/invoke_message.h"
#include "bridge/origin.h"
#include "bridge/page_script.h"
#include "core/config.h"
#include "host/main_thread.h"
#include "host/page_socket.h"
#include "platform/platform.h"
#include "text/json_ascii.h"

namespace velmar {
namespace {

// Past this size an answer's memory is handed back to the system once it is sent (the allocator keeps it else).
constexpr std::size_t large_answer = std::size_t{1} << 20;
// Ids of later parts the page holds at once, so that it has that many asks in flight.
constexpr std::size_t parts_ahead = 4;

constexpr const char* view_key = "velmar-view";
constexpr const char* channel_key = "velmar-channel";
// The web extension's message carrying an invoke's text, and its reply the answer's (web_extension/extension.cpp).
constexpr const char* invoke_user_message = "velmar.invoke";
// The shell's message handing the web extension the page's end of a new page socket.
constexpr const char* socket_user_message = "velmar.socket";
constexpr const char* socket_key = "velmar-page-socket";

// Where an invoke's answer goes, once: a script message's reply, the reply to the web extension's user message, or
// a frame of the page socket. Holds its references until then.
class PageReply {
 public:
  static PageReply to_socket(std::shared_ptr<PageSocket> socket, std::uint32_t id) {
    PageReply reply(nullptr, nullptr, nullptr);
    reply.socket_ = std::move(socket);
    reply.frame_ = id;
    return reply;
  }
  static PageReply to_script(WebKitScriptMessageReply* reply, JSCContext* context) {
    return PageReply(webkit_script_message_reply_ref(reply), JSC_CONTEXT(g_object_ref(context)), nullptr);
  }
  static PageReply to_user_message(WebKitUserMessage* message) {
    return PageReply(nullptr, nullptr, WEBKIT_USER_MESSAGE(g_object_ref(message)));
  }

  bool goes_on_socket() const { return socket_ != nullptr; }

  // On the main thread, but for the page socket, which takes it from any thread.
  void send(std::string text) const {
    if (socket_) {
      socket_->send(frame_, std::move(text));
      return;
    }
    if (message_) {
      // The text's own bytes, ending in its NUL, become the string of the reply; nothing is copied or checked.
      auto* owned = new std::string(std::move(text));
      GBytes* bytes = g_bytes_new_with_free_func(
          owned->c_str(), owned->size() + 1, [](gpointer data) { delete static_cast<std::string*>(data); }, owned);
      GVariant* answer = g_variant_new_from_bytes(G_VARIANT_TYPE_STRING, bytes, TRUE);
      g_bytes_unref(bytes);
      webkit_user_message_send_reply(message_, webkit_user_message_new(invoke_user_message, answer));
      g_object_unref(message_);
      return;
    }
    // From bytes WebKit makes an ASCII text its 8-bit string at once; jsc_value_new_string widens it first.
    GBytes* bytes = g_bytes_new_static(text.data(), text.size());
    JSCValue* value = jsc_value_new_string_from_bytes(context_, bytes);
    g_bytes_unref(bytes);
    std::string().swap(text);
    webkit_script_message_reply_return_value(script_, value);
    g_object_unref(value);
    webkit_script_message_reply_unref(script_);
    g_object_unref(context_);
  }

 private:
  PageReply(WebKitScriptMessageReply* script, JSCContext* context, WebKitUserMessage* message)
      : script_(script), context_(context), message_(message) {}

  WebKitScriptMessageReply* script_;
  JSCContext* context_;
  WebKitUserMessage* message_;
  std::shared_ptr<PageSocket> socket_;
  std::uint32_t frame_ = 0;
};

// A large answer going to the page in parts while its statement still runs. Main thread only.
//
// The first part answers the invoke with `parts_ahead` ids; the page asks for each at once. Each later part fills
// the oldest open id and names a new one (`next`), so `parts_ahead` ids stay open until the last part, after which
// the open ids get no rows. A failure goes to every open id, so the page learns of it whichever part it waits for.
struct PartStream {
  AnswerParts* parts;
  const void* view;
  std::deque<std::string> open;

  std::string reserve() { return open.emplace_back(parts->reserve(view)); }
  // `rows_text` is {"ok": rows-array, without its closing brace.
  void add(std::string rows_text, bool last) {
    if (open.empty()) return;
    const std::string id = std::move(open.front());
    open.pop_front();
    if (!last) {
      rows_text += R"(,"next":")";
      rows_text += reserve();
      rows_text += '"';
    }
    rows_text += '}';
    parts->fill(id, std::move(rows_text));
    if (last) end(R"({"ok":[]})");
  }
  void end(const std::string& text) {
    for (const auto& id : open) parts->fill(id, text);
    open.clear();
  }
};

// Holds the page's pending promise until the answer; answered on the main thread, from whichever thread replies.
class ScriptReply : public Reply {
 public:
  // `parts` is given for our own page only, whose bridge script asks for the later parts of a large answer.
  ScriptReply(PageReply reply, PageMemory& memory, AnswerParts* parts, const void* view)
      : reply_(reply), memory_(&memory), parts_(parts), view_(view) {}
  ~ScriptReply() override {
    if (stream_ && !stream_ended_) {
      fail_stream("the command gave no answer");
    } else if (!answered_.exchange(true)) {
      send(error_text("the command gave no answer"));
    }
  }

  void resolve(Json value) override {
    if (!answered_.exchange(true)) send(ok_text(std::move(value)));
  }
  void resolve_json(std::string text) override {
    if (!answered_.exchange(true)) send(ok_json(std::move(text)));
  }
  bool takes_parts() const override { return parts_ != nullptr; }
  // The first part answers now with the ids of the next ones; the stream's own calls come from one thread.
  void send_part(std::string text) override {
    if (stream_) {
      add_to_stream(std::move(text), false);
      return;
    }
    if (answered_.exchange(true)) return;
    stream_ = std::make_shared<PartStream>(PartStream{parts_, view_, {}});
    post_to_main(
        [reply = reply_, memory = memory_, stream = stream_, head = ascii_json_if_smaller(std::move(text))]() mutable {
          std::string text = R"({"ok":)" + head + R"(,"more":[)";
          for (std::size_t at = 0; at < parts_ahead; ++at) {
            text += at == 0 ? "\"" : ",\"";
            text += stream->reserve();
            text += '"';
          }
          text += "]}";
          std::string().swap(head);
          return_text(reply, *memory, std::move(text));
          // Parts a page never asked for (it went away) do not wait for the next large answer to be dropped.
          g_timeout_add_seconds(
              std::chrono::seconds(AnswerParts::lifetime).count() + 1,
              +[](gpointer parts) -> gboolean {
                static_cast<AnswerParts*>(parts)->drop_expired();
                return G_SOURCE_REMOVE;
              },
              stream->parts);
        });
  }
  void resolve_answer(JsonAnswer answer) override {
    if (stream_) {
      add_to_stream(std::move(answer.text), true);
    } else if (answer.plain && !answer.text.starts_with('{')) {
      // The page script takes an answer that is no JSON object as the string value itself.
      if (!answered_.exchange(true)) send_as_it_is(std::move(answer.text));
    } else if (answer.plain) {
      resolve(Json(std::move(answer.text)));
    } else {
      resolve_json(std::move(answer.text));
    }
  }
  // A later part, on the main thread; the last one given out hands the answer's memory back.
  void resolve_part(std::string text) {
    if (answered_.exchange(true)) return;
    const bool last = parts_ && parts_->size() == 0;
    return_text(reply_, *memory_, std::move(text));
    if (last) answer_sent_whole(*memory_);
  }
  void reject(std::string message) override {
    if (stream_ && !stream_ended_) {
      fail_stream(std::move(message));
    } else if (!answered_.exchange(true)) {
      send(error_text(std::move(message)));
    }
  }

 private:
  static std::string ok_text(Json value) {
    return Json{{"ok", std::move(value)}}.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  static std::string ok_json(std::string text) {
    text.insert(0, R"({"ok":)");
    text.push_back('}');
    return text;
  }
  static std::string error_text(std::string message) {
    return Json{{"error", std::move(message)}}.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  void add_to_stream(std::string rows, bool last) {
    if (stream_ended_) return;
    stream_ended_ = last;
    post_to_main([stream = stream_, rows = ascii_json_if_smaller(ok_json(std::move(rows))), last]() mutable {
      rows.pop_back();
      stream->add(std::move(rows), last);
    });
  }
  void fail_stream(std::string message) {
    stream_ended_ = true;
    post_to_main([stream = stream_, text = error_text(std::move(message))] { stream->end(text); });
  }
  void send(std::string text) { send_as_it_is(ascii_json_if_smaller(std::move(text))); }
  void send_as_it_is(std::string text) {
    // The page socket takes an answer from any thread; the page's memory is counted on the main thread.
    if (reply_.goes_on_socket()) {
      const bool large = text.size() >= large_answer;
      reply_.send(std::move(text));
      post_to_main([memory = memory_, large] {
        memory->message_answered();
        if (large) answer_sent_whole(*memory);
      });
      return;
    }
    post_to_main([reply = reply_, memory = memory_, text = std::move(text)]() mutable {
      const bool large = text.size() >= large_answer;
      return_text(reply, *memory, std::move(text));
      if (large) answer_sent_whole(*memory);
    });
  }
  // The shell's memory of a large answer goes back at once; the page's once it had time to drop it.
  static void answer_sent_whole(PageMemory& memory) {
    platform::release_free_memory();
    memory.large_answer_sent();
  }
  // On the main thread; hands the reply back.
  static void return_text(PageReply reply, PageMemory& memory, std::string text) {
    reply.send(std::move(text));
    memory.message_answered();
  }

  PageReply reply_;
  PageMemory* memory_;
  AnswerParts* parts_;
  const void* view_;
  std::atomic<bool> answered_{false};
  // Set and read by the thread that makes a streamed answer (and by the destructor, after it).
  std::shared_ptr<PartStream> stream_;
  bool stream_ended_ = false;
};

struct Channel {
  const ScriptChannelSetup& setup;
  std::string label;
};

// The length of a JavaScript string in UTF-16 code units, read without copying the text out.
double string_length(JSCValue* value) {
  JSCValue* length = jsc_value_object_get_property(value, "length");
  const double units = length && jsc_value_is_number(length) ? jsc_value_to_double(length) : 0;
  if (length) g_object_unref(length);
  return units;
}

// Every unit is at least one byte of the text, so a string longer than the limit is refused before it is copied.
std::variant<InvokeMessage, MessageRefusal> read_message(JSCValue* value, std::string_view token) {
  if (!jsc_value_is_string(value)) return MessageRefusal::malformed;
  if (string_length(value) > max_invoke_message_bytes) return MessageRefusal::too_large;
  gchar* text = jsc_value_to_string(value);
  auto message = read_invoke_message(text ? text : "", token);
  g_free(text);
  return message;
}

// An invoke's text from the view's page, by either way it comes.
void take_message(const Channel& channel, WebKitWebView* view, std::variant<InvokeMessage, MessageRefusal> message,
                  PageReply reply) {
  const char* uri = view ? webkit_web_view_get_uri(view) : nullptr;
  std::string origin = origin_of(uri ? uri : "");
  AnswerParts* parts = view && origin == config::asset_origin ? &channel.setup.answer_parts : nullptr;
  channel.setup.page_memory.message_received();
  auto answer = std::make_shared<ScriptReply>(reply, channel.setup.page_memory, parts, view);
  if (const auto* refusal = std::get_if<MessageRefusal>(&message)) {
    answer->reject(refusal_text(*refusal));
    return;
  }
  auto& read = std::get<InvokeMessage>(message);
  if (read.command == answer_part_command) {
    const auto id = read.args.find("id");
    const bool taken = parts && id != read.args.end() && id->is_string() &&
                       parts->take(view, id->get<std::string>(),
                                   [answer](std::string text) { answer->resolve_part(std::move(text)); });
    if (!taken) answer->reject("no such answer part");
    return;
  }
  Invoke invoke{std::move(read.command), std::move(read.args), channel.label, std::move(origin), answer};
  channel.setup.dispatcher.dispatch(std::move(invoke));
}

gboolean on_message(WebKitUserContentManager* manager, JSCValue* value, WebKitScriptMessageReply* reply,
                    gpointer data) {
  const auto& channel = *static_cast<Channel*>(data);
  auto* view = static_cast<WebKitWebView*>(g_object_get_data(G_OBJECT(manager), view_key));
  take_message(channel, view, read_message(value, channel.setup.token),
               PageReply::to_script(reply, jsc_value_get_context(value)));
  return TRUE;
}

gboolean on_user_message(WebKitWebView* view, WebKitUserMessage* message, gpointer data) {
  if (g_strcmp0(webkit_user_message_get_name(message), invoke_user_message) != 0) return FALSE;
  const auto& channel = *static_cast<Channel*>(data);
  GVariant* text = webkit_user_message_get_parameters(message);
  std::variant<InvokeMessage, MessageRefusal> read = MessageRefusal::malformed;
  if (text && g_variant_is_of_type(text, G_VARIANT_TYPE_STRING)) {
    gsize length = 0;
    const gchar* chars = g_variant_get_string(text, &length);
    read = read_invoke_message(std::string_view(chars, length), channel.setup.token);
  }
  take_message(channel, view, std::move(read), PageReply::to_user_message(message));
  return TRUE;
}

// The SQL plugin takes statements from any thread, so they go to it from the socket's reading thread, without
// waiting for the main thread; the page's memory is still counted there, before the answer is.
constexpr std::string_view sql_commands = "plugin:sql|";

void dispatch_statement(const Channel& channel, const void* view, InvokeMessage read,
                        const std::weak_ptr<PageSocket>& socket, std::uint32_t id) {
  const auto open = socket.lock();
  if (!open) return;
  PageMemory& memory = channel.setup.page_memory;
  post_to_main([&memory] { memory.message_received(); });
  auto answer =
      std::make_shared<ScriptReply>(PageReply::to_socket(open, id), memory, &channel.setup.answer_parts, view);
  Invoke invoke{std::move(read.command), std::move(read.args), channel.label, std::string(config::asset_origin),
                answer};
  channel.setup.dispatcher.dispatch(std::move(invoke));
}

// Each document of our own origin gets a new page socket once it is committed; the one before is closed. Other
// pages keep to the messages.
void on_load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer data) {
  if (event != WEBKIT_LOAD_COMMITTED) return;
  g_object_set_data(G_OBJECT(view), socket_key, nullptr);
  const char* uri = webkit_web_view_get_uri(view);
  if (origin_of(uri ? uri : "") != config::asset_origin) return;
  const auto* channel = static_cast<const Channel*>(data);
  auto socket = std::make_shared<std::weak_ptr<PageSocket>>();
  auto opened = PageSocket::open(channel->setup.token, [channel, view, socket](std::uint32_t id, auto message) {
    if (auto* read = std::get_if<InvokeMessage>(&message); read && read->command.starts_with(sql_commands)) {
      dispatch_statement(*channel, view, std::move(*read), *socket, id);
      return;
    }
    post_to_main([channel, view, weak = *socket, id, message = std::move(message)]() mutable {
      const auto open = weak.lock();
      if (!open || !open->is_open()) return;
      take_message(*channel, view, std::move(message), PageReply::to_socket(open, id));
    });
  });
  if (!opened) return;
  *socket = opened;
  const int page_end = opened->take_page_end();
  GUnixFDList* fds = g_unix_fd_list_new_from_array(&page_end, 1);
  webkit_web_view_send_message_to_page(view, webkit_user_message_new_with_fd_list(socket_user_message, nullptr, fds),
                                       nullptr, nullptr, nullptr);
  g_object_set_data_full(G_OBJECT(view), socket_key, new std::shared_ptr<PageSocket>(std::move(opened)),
                         [](gpointer held) {
                           auto* socket = static_cast<std::shared_ptr<PageSocket>*>(held);
                           (*socket)->close();
                           delete socket;
                         });
}

}  // namespace

WebKitUserContentManager* make_content_manager(const ScriptChannelSetup& setup, const std::string& label) {
  WebKitUserContentManager* manager = webkit_user_content_manager_new();
  for (const auto& source : setup.scripts) {
    WebKitUserScript* script = webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
    webkit_user_content_manager_add_script(manager, script);
    webkit_user_script_unref(script);
  }
  const std::string channel_name(bridge_channel);
  webkit_user_content_manager_register_script_message_handler_with_reply(manager, channel_name.c_str(), nullptr);
  const std::string signal = "script-message-with-reply-received::" + channel_name;
  auto* channel = new Channel{setup, label};
  g_object_set_data_full(G_OBJECT(manager), channel_key, channel,
                         [](gpointer data) { delete static_cast<Channel*>(data); });
  g_signal_connect(manager, signal.c_str(), G_CALLBACK(on_message), channel);
  return manager;
}

// The view holds its manager, so the channel outlives the view's signal.
void attach_view(WebKitUserContentManager* manager, WebKitWebView* view) {
  g_object_set_data(G_OBJECT(manager), view_key, view);
  gpointer channel = g_object_get_data(G_OBJECT(manager), channel_key);
  g_signal_connect(view, "user-message-received", G_CALLBACK(on_user_message), channel);
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), channel);
}

}  // namespace velmar
