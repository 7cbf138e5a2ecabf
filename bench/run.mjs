#!/usr/bin/env node
// node bench/run.mjs <name>: runs one benchmark of bench/ and prints its figures.
//   bench/<name>.ts  its exported run(), loaded through Vite as the app's modules are (see support/loadWebModule.mjs),
//                    with an in-memory local storage for the front end's persisted stores, under NODE_ENV=production
//                    and with the production build of the tree in dist/ and build/velmar (support/productionBuild.mjs);
//   bench/<name>.cpp the native benchmark CMake builds from it, build/<name>.
// Without a display a script runs itself again under Xvfb (the shell and Chromium benchmarks open windows).
// node bench/run.mjs with no name lists the benchmarks.
import { spawnSync } from 'node:child_process';
import { existsSync, readdirSync } from 'node:fs';
import { loadavg } from 'node:os';
import { fileURLToPath } from 'node:url';

const benchDir = fileURLToPath(new URL('.', import.meta.url));
const root = fileURLToPath(new URL('..', import.meta.url));

function benchmarks() {
  return readdirSync(benchDir)
    .filter((file) => /^[a-z][A-Za-z0-9]*\.(ts|cpp)$/.test(file))
    .map((file) => file.replace(/\.(ts|cpp)$/, ''))
    .sort();
}

function rerunUnderXvfb() {
  const result = spawnSync(
    'xvfb-run',
    ['-a', '-s', '-screen 0 1280x900x24', 'dbus-run-session', '--', process.execPath, ...process.argv.slice(1)],
    { stdio: 'inherit' },
  );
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

async function runScript(name) {
  // Set before Vite starts, which would otherwise set "development" for every build that follows in this process.
  process.env.NODE_ENV = 'production';
  delete process.env.VELMAR_DEV_SERVER;
  const { productionBuild } = await import('./support/productionBuild.mjs');
  productionBuild();
  installMemoryStorage();
  const { loadWebModule } = await import('./support/loadWebModule.mjs');
  const { module, close } = await loadWebModule(`/bench/${name}.ts`);
  try {
    await module.run();
  } finally {
    await close();
  }
}

function runNative(name) {
  const binary = `${root}build/${name}`;
  if (!existsSync(binary)) throw new Error(`${binary} is missing: build it first (make build)`);
  const result = spawnSync(binary, process.argv.slice(3), { stdio: 'inherit' });
  if (result.status !== 0) process.exit(result.status ?? 1);
}

const name = process.argv[2];
if (!name) {
  console.log(`usage: node bench/run.mjs <name>\nbenchmarks: ${benchmarks().join(' ')}`);
  process.exit(0);
}
if (!benchmarks().includes(name)) {
  console.error(`no benchmark "${name}"; benchmarks: ${benchmarks().join(' ')}`);
  process.exit(2);
}
const load = () => loadavg().map((value) => value.toFixed(2)).join(' ');
if (!process.env.DISPLAY && !existsSync(`${benchDir}${name}.cpp`)) rerunUnderXvfb();
console.log(`${name}: load average ${load()} (1, 5, 15 min) at the start`);
if (existsSync(`${benchDir}${name}.cpp`)) runNative(name);
else await runScript(name);
console.log(`${name}: load average ${load()} at the end`);
