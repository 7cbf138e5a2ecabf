/*
 * Supplies the script that puts a bridge-backed class in place of the page's Notification. The
 * permission is asked for at load and kept in a closure variable, because the static getter must
 * answer without waiting.
 */
#include "plugins/notification/notification_plugin.h"

namespace velmar {

// Without the bridge the page stays untouched. Until an answer arrives the permission reads
// 'default'. The title is spread in last, so it wins over a title in the options.
std::string_view notification_page_script() {
  return R"js((() => {
  const bridge = window.__VELMAR__;
  if (!bridge) return;
  let permission = 'default';
  const stored = (state) => (state === 'prompt' || state === 'prompt-with-rationale' ? 'default' : state);
  bridge
    .invoke('plugin:notification|is_permission_granted')
    .then((granted) => {
      if (granted) permission = 'granted';
    })
    .catch(() => {});

  class Notification extends EventTarget {
    constructor(title, options = {}) {
      super();
      this.title = String(title);
      Object.assign(this, { body: '', tag: '', data: null }, options);
      bridge.invoke('plugin:notification|notify', { options: { ...options, title: this.title } }).catch(() => {});
    }
    close() {}
    static get permission() {
      return permission;
    }
    static requestPermission(callback) {
      return bridge.invoke('plugin:notification|request_permission').then((state) => {
        permission = stored(state);
        if (typeof callback === 'function') callback(state);
        return state;
      });
    }
  }
  Object.defineProperty(window, 'Notification', { value: Notification, writable: false, configurable: false });
})();
)js";
}

}  // namespace velmar
