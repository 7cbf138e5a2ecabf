/*
 * Supplies a click listener that hands external links to the opener plugin and leaves other clicks
 * to the web view.
 */
#include "plugins/opener/opener_plugin.h"

namespace velmar {

// The default action is cancelled only after every test has passed, so a relative link that
// resolves to another scheme still works in the page. SVG links keep href and target in baseVal,
// hence the type checks.
std::string_view link_click_script() {
  return R"js((() => {
  const external = ['http:', 'https:', 'mailto:', 'tel:'];
  window.addEventListener('click', (event) => {
    if (event.defaultPrevented || event.button !== 0 || event.metaKey || event.altKey) return;
    const link = event.composedPath().find(
      (node) => node instanceof HTMLAnchorElement || (typeof SVGAElement !== 'undefined' && node instanceof SVGAElement),
    );
    if (!link) return;
    const href = typeof link.href === 'string' ? link.href : link.href.baseVal;
    if (!href) return;
    const target = typeof link.target === 'string' ? link.target : link.target.baseVal;
    if (target !== '_blank' && !event.ctrlKey && !event.shiftKey) return;
    let url;
    try {
      url = new URL(href, document.baseURI);
    } catch {
      return;
    }
    if (!external.includes(url.protocol) || !window.__VELMAR__) return;
    event.preventDefault();
    window.__VELMAR__.invoke('plugin:opener|open_url', { url: url.href }).catch((error) => console.error(error));
  });
})();
)js";
}

}  // namespace velmar
