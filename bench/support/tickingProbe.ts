// Page-side parts of the billiard ticking benchmark. The bare page: one timer updating `count` texts once a
// second, run in Chromium and in the shell alike. The shell's probe: its page is React's production build with
// no developer-tools hook, so commits and renders are read from the fiber tree by a message loop that looks after
// every task (a commit swaps the root's current tree; a component rendered when its fiber is new or performed
// work, as the developer tools decide).

export function startBareTexts(count: number): void {
  const main = document.body.appendChild(document.createElement('main'));
  const texts = Array.from({ length: count }, () => main.appendChild(document.createElement('span')));
  const start = Date.now() - 15 * 60_000;
  const pad = (value: number) => String(value).padStart(2, '0');
  setInterval(() => {
    const seconds = Math.floor((Date.now() - start) / 1000);
    const text = `${pad(Math.floor(seconds / 3600))}:${pad(Math.floor((seconds % 3600) / 60))}:${pad(seconds % 60)}`;
    for (const span of texts) span.textContent = text;
  }, 1000);
}

// Page script defining visit(next, prev) over a commit's fibers: each fiber of a counted kind (kindOf) adds one
// to counts[kind] when it mounted or performed work, and a subtree whose children did not change is skipped.
export const COUNT_RENDERS = `
  const visit = (next, prev) => {
    const kind = kindOf(next);
    if (kind && (!prev || (next.flags & 1) === 1)) counts[kind] += 1;
    if (prev && next.child === prev.child) return;
    for (let child = next.child; child; child = child.sibling) visit(child, child.alternate);
  };`;

export interface ProbeCounts {
  commits: number;
  cards: number;
  timers: number;
}

// An async WebDriver script: arguments[0] the seconds to watch; answers ProbeCounts. Card and timer components
// are found through their elements' fibers (names are minified in the production build).
export const SHELL_PROBE = `
  const done = arguments[arguments.length - 1];
  const seconds = arguments[0];
  const keyOf = (el, prefix) => el && Object.keys(el).find((key) => key.startsWith(prefix));
  const componentOf = (css) => {
    const el = document.querySelector(css);
    let fiber = el && el[keyOf(el, '__reactFiber$')];
    while (fiber && typeof fiber.type !== 'function') fiber = fiber.return;
    return fiber ? fiber.type : null;
  };
  const container = document.getElementById('root');
  const containerKey = keyOf(container, '__reactContainer$');
  const fiberRoot = containerKey ? container[containerKey].stateNode : null;
  const card = componentOf('[data-testid="billiard-table-card"]');
  const timer = componentOf('[data-testid="billiard-timer"]');
  const counts = { commits: 0, cards: 0, timers: 0 };
  const kindOf = (fiber) => (fiber.type === card ? 'cards' : fiber.type === timer ? 'timers' : null);
  ${COUNT_RENDERS}
  let seen = fiberRoot && fiberRoot.current;
  const channel = new MessageChannel();
  const end = performance.now() + seconds * 1000;
  channel.port1.onmessage = () => {
    if (fiberRoot && fiberRoot.current !== seen) {
      seen = fiberRoot.current;
      counts.commits += 1;
      for (let child = seen.child; child; child = child.sibling) visit(child, child.alternate);
    }
    if (performance.now() >= end) return done(counts);
    channel.port2.postMessage(0);
  };
  channel.port2.postMessage(0);`;
