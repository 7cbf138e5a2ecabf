// Runs one TypeScript benchmark of bench/ (its exported run()) through loadWebModule.
// display: the benchmark opens windows; without a display the calling script runs itself again under Xvfb.
// localStorage: the front end's stores persist to local storage; Node has none, so they get one in memory.
import { spawnSync } from 'node:child_process';
import { loadWebModule } from './loadWebModule.mjs';

function rerunUnderXvfb() {
  const result = spawnSync('xvfb-run', ['-a', '-s', '-screen 0 1280x900x24', 'dbus-run-session', '--', process.execPath, process.argv[1]], {
    stdio: 'inherit',
  });
  process.exit(result.status ?? 1);
}

function installMemoryStorage() {
  const entries = new Map();
  globalThis.window ??= globalThis;
  globalThis.localStorage ??= {
    getItem: (key) => (entries.has(key) ? entries.get(key) : null),
    setItem: (key, value) => entries.set(key, String(value)),
    removeItem: (key) => entries.delete(key),
    clear: () => entries.clear(),
  };
}

export async function runBenchmark(path, { display = false, localStorage = false } = {}) {
  if (display && !process.env.DISPLAY) rerunUnderXvfb();
  if (localStorage) installMemoryStorage();
  const { module, close } = await loadWebModule(path);
  try {
    await module.run();
  } finally {
    await close();
  }
}
