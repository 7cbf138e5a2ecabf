#include "bridge/page_script.h"

namespace velmar {
namespace {

// An invoke posts [token, command, args] as JSON text; the answer is JSON text {"ok": value} or {"error": text}.
// A large answer comes as {"ok": value, "more": [ids]}: its value's "rows" go on in parts the page asks for by
// their ids, all at once, each answered once as {"ok": [rows]}.
// A window with an opener shares the opener's channel, so it gets no bridge.
constexpr std::string_view script = R"js((() => {
  if (window.__VELMAR__ || window.opener) return;
  const channel = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.__CHANNEL__;
  if (!channel) return;
  const post = channel.postMessage.bind(channel);
  const token = "__TOKEN__";
  const handlers = new Map();
  let nextId = 1;

  const textOf = (error) => (error instanceof Error ? error.message : String(error));
  const settle = (text) => {
    const answer = JSON.parse(text);
    if (Object.prototype.hasOwnProperty.call(answer, 'error')) throw answer.error;
    return answer;
  };
  const withParts = (answer) =>
    Promise.all(answer.more.map((id) => post(JSON.stringify([token, "__PART__", { id }])).then((text) => settle(text).ok))).then(
      (parts) => {
        answer.ok.rows = answer.ok.rows.concat(...parts);
        return answer.ok;
      },
      (error) => {
        throw textOf(error);
      },
    );
  const invoke = (command, args = {}) =>
    new Promise((resolve) => resolve(post(JSON.stringify([token, String(command), args ?? {}])))).then(
      (text) => {
        const answer = settle(text);
        return Object.prototype.hasOwnProperty.call(answer, 'more') ? withParts(answer) : answer.ok;
      },
      (error) => {
        throw textOf(error);
      },
    );

  const listen = (event, handler) => {
    const id = nextId++;
    if (!handlers.has(event)) handlers.set(event, new Map());
    handlers.get(event).set(id, handler);
    return invoke('plugin:event|listen', { event, handler: id }).then(
      () => id,
      (error) => {
        handlers.get(event)?.delete(id);
        throw error;
      },
    );
  };

  const unlisten = (event, id) => {
    handlers.get(event)?.delete(id);
    return invoke('plugin:event|unlisten', { event, eventId: id }).then(() => undefined);
  };

  const deliver = (event, payload) => {
    for (const handler of [...(handlers.get(event)?.values() ?? [])]) {
      try {
        handler(payload);
      } catch (error) {
        console.error(error);
      }
    }
  };

  const bridge = { invoke, listen, unlisten };
  Object.defineProperty(bridge, '__deliver', { value: deliver });
  Object.freeze(bridge);
  Object.defineProperty(window, '__VELMAR__', { value: bridge, enumerable: false, configurable: false, writable: false });
})();
)js";

void replace_all(std::string& text, std::string_view from, std::string_view to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

std::string as_js(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace

std::string bridge_page_script(std::string_view token) {
  std::string text(script);
  replace_all(text, "__CHANNEL__", bridge_channel);
  replace_all(text, "__TOKEN__", token);
  replace_all(text, "__PART__", answer_part_command);
  return text;
}

std::string event_delivery_script(const std::string& event, const Json& payload) {
  return "window.__VELMAR__&&window.__VELMAR__.__deliver(" + as_js(event) + "," + as_js(payload) + ");";
}

}  // namespace velmar
