#include "host/script_channel.h"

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
#include "platform/platform.h"
#include "text/json_ascii.h"

namespace velmar {
namespace {

// Past this size an answer's memory is handed back to the system once it is sent (the allocator keeps it else).
constexpr std::size_t large_answer = std::size_t{1} << 20;
// Ids of later parts the page holds at once, so that it has that many asks in flight.
constexpr std::size_t parts_ahead = 4;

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
  ScriptReply(WebKitScriptMessageReply* reply, JSCContext* context, PageMemory& memory, AnswerParts* parts,
              const void* view)
      : reply_(webkit_script_message_reply_ref(reply)),
        context_(JSC_CONTEXT(g_object_ref(context))),
        memory_(&memory),
        parts_(parts),
        view_(view) {}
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
    post_to_main([reply = reply_, context = context_, memory = memory_, stream = stream_,
                  head = ascii_json_if_smaller(std::move(text))]() mutable {
      std::string text = R"({"ok":)" + head + R"(,"more":[)";
      for (std::size_t at = 0; at < parts_ahead; ++at) {
        text += at == 0 ? "\"" : ",\"";
        text += stream->reserve();
        text += '"';
      }
      text += "]}";
      std::string().swap(head);
      return_text(reply, context, *memory, std::move(text));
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
    return_text(reply_, context_, *memory_, std::move(text));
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
    post_to_main([reply = reply_, context = context_, memory = memory_, text = std::move(text)]() mutable {
      const bool large = text.size() >= large_answer;
      return_text(reply, context, *memory, std::move(text));
      if (large) answer_sent_whole(*memory);
    });
  }
  // The shell's memory of a large answer goes back at once; the page's once it had time to drop it.
  static void answer_sent_whole(PageMemory& memory) {
    platform::release_free_memory();
    memory.large_answer_sent();
  }
  // On the main thread; hands the reply and the context back.
  static void return_text(WebKitScriptMessageReply* reply, JSCContext* context, PageMemory& memory, std::string text) {
    // From bytes WebKit makes an ASCII text its 8-bit string at once; jsc_value_new_string widens it first.
    GBytes* bytes = g_bytes_new_static(text.data(), text.size());
    JSCValue* value = jsc_value_new_string_from_bytes(context, bytes);
    g_bytes_unref(bytes);
    std::string().swap(text);
    webkit_script_message_reply_return_value(reply, value);
    g_object_unref(value);
    webkit_script_message_reply_unref(reply);
    g_object_unref(context);
    memory.message_answered();
  }

  WebKitScriptMessageReply* reply_;
  JSCContext* context_;
  PageMemory* memory_;
  AnswerParts* parts_;
  const void* view_;
  std::atomic<bool> answered_{false};
  // Set and read by the thread that makes a streamed answer (and by the destructor, after it).
  std::shared_ptr<PartStream> stream_;
  bool stream_ended_ = false;
};

constexpr const char* view_key = "velmar-view";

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

gboolean on_message(WebKitUserContentManager* manager, JSCValue* value, WebKitScriptMessageReply* reply,
                    gpointer data) {
  const auto& channel = *static_cast<Channel*>(data);
  auto* view = static_cast<WebKitWebView*>(g_object_get_data(G_OBJECT(manager), view_key));
  const char* uri = view ? webkit_web_view_get_uri(view) : nullptr;
  std::string origin = origin_of(uri ? uri : "");
  AnswerParts* parts = view && origin == config::asset_origin ? &channel.setup.answer_parts : nullptr;
  channel.setup.page_memory.message_received();
  auto answer =
      std::make_shared<ScriptReply>(reply, jsc_value_get_context(value), channel.setup.page_memory, parts, view);
  auto message = read_message(value, channel.setup.token);
  if (const auto* refusal = std::get_if<MessageRefusal>(&message)) {
    answer->reject(refusal_text(*refusal));
    return TRUE;
  }
  auto& read = std::get<InvokeMessage>(message);
  if (read.command == answer_part_command) {
    const auto id = read.args.find("id");
    const bool taken = parts && id != read.args.end() && id->is_string() &&
                       parts->take(view, id->get<std::string>(),
                                   [answer](std::string text) { answer->resolve_part(std::move(text)); });
    if (!taken) answer->reject("no such answer part");
    return TRUE;
  }
  Invoke invoke{std::move(read.command), std::move(read.args), channel.label, std::move(origin), answer};
  channel.setup.dispatcher.dispatch(std::move(invoke));
  return TRUE;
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
  g_signal_connect_data(
      manager, signal.c_str(), G_CALLBACK(on_message), new Channel{setup, label},
      [](gpointer data, GClosure*) { delete static_cast<Channel*>(data); }, GConnectFlags(0));
  return manager;
}

void attach_view(WebKitUserContentManager* manager, WebKitWebView* view) {
  g_object_set_data(G_OBJECT(manager), view_key, view);
}

}  // namespace velmar
