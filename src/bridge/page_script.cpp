#include "bridge/page_script.h"

namespace velmar {
namespace {

// An invoke posts [token, command, args] as JSON text; the answer is JSON text {"ok": value} or {"error": text}, or
// any text that does not start with "{", which is the value itself, a string (an answer the page takes apart itself
// goes so, without a JSON parse of all its text).
// A large answer comes as {"ok": value, "more": [ids]} while its statement still runs: its value's "rows" go on
// in parts the page asks for by their ids, all at once, each answered once, when it is ready, as
// {"ok": [rows], "next": id}; the part under `next` comes as many places later as "more" had ids. The last part
// names none (the ids still open then answer no rows), and an error in any part rejects the whole answer.
// The web extension's __velmarSend, when it is there, carries the same texts as a user message, which costs less.
// An empty window (about:blank, with or without an opener) shares its opener's channel, and so would post as
// the opener: only a document loaded from an address gets the bridge, and never one with an opener.
constexpr std::string_view script = R"js((() => {
  if (window.__VELMAR__ || window.opener || !/^[a-z][a-z0-9+.-]*:\/\//i.test(location.href)) return;
  const channel = window.webkit && window.webkit.messageHandlers && window.webkit.messageHandlers.__CHANNEL__;
  if (!channel) return;
  const send = window.__velmarSend;
  delete window.__velmarSend;
  const post = typeof send === 'function' ? (text) => new Promise((resolve) => send(text, resolve)) : channel.postMessage.bind(channel);
  const token = "__TOKEN__";
  const handlers = new Map();
  let nextId = 1;

  const textOf = (error) => (error instanceof Error ? error.message : String(error));
  const has = (object, key) => Object.prototype.hasOwnProperty.call(object, key);
  const settle = (text) => {
    const answer = JSON.parse(text);
    if (has(answer, 'error')) throw answer.error;
    return answer;
  };
  const withParts = (answer) =>
    new Promise((resolve, reject) => {
      const ahead = answer.more.length;
      const parts = [];
      let asked = 0;
      let failed = false;
      const ask = (id, at) => {
        asked += 1;
        post(JSON.stringify([token, "__PART__", { id }]))
          .then((text) => {
            const part = settle(text);
            parts[at] = part.ok;
            if (has(part, 'next')) ask(part.next, at + ahead);
            asked -= 1;
            if (asked === 0 && !failed) {
              answer.ok.rows = answer.ok.rows.concat(...parts);
              resolve(answer.ok);
            }
          })
          .catch((error) => {
            failed = true;
            reject(textOf(error));
          });
      };
      answer.more.forEach(ask);
    });
  const invoke = (command, args = {}) =>
    new Promise((resolve) => resolve(post(JSON.stringify([token, String(command), args ?? {}])))).then(
      (text) => {
        if (text.charCodeAt(0) !== 123) return text;
        const answer = settle(text);
        return has(answer, 'more') ? withParts(answer) : answer.ok;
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
