// Start-up and memory of the desktop shell beside the browser build in Debian's Chromium as an application window
// (--app, what a user runs a web application as a desktop window with), both started the same way and measured by
// the same probes: process start (a launcher stamps the time, then execs the program) to the page's scripts
// having run (DOMContentLoaded, on the page's clock); memory of the whole process tree (RSS and PSS) after the
// same idle time with the page loaded. The shell runs under WebKitWebDriver, Chromium with a DevTools port; the
// shell's invoke round trip is measured last.
import { spawn, type ChildProcess } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';
import { chromiumFlags, serveBuild } from '../tests/e2e/support/browser';
import { shellBinary, ShellDriver, shellPids, stopShell } from '../tests/e2e/support/shellDriver';
import { comparisonTable, type Rounds } from './support/figures';
import { descendants, treeMemory } from './support/processTree';
import { stampedLauncher } from './support/stampedLauncher';
import { median } from './support/timing';

const ROUNDS = 5;
const IDLE_MS = 5000;
const INVOKES = 1000;
const WINDOW = { width: 800, height: 600 }; // the shell's main window

const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

// Wall-clock time at which the page's scripts had run (DOMContentLoaded waits for module scripts).
const scriptsRanAt = `const nav = performance.getEntriesByType('navigation')[0];
  return nav && nav.domContentLoadedEventStart > 0 ? performance.timeOrigin + nav.domContentLoadedEventStart : 0;`;

// The page's clock ticks in whole milliseconds, so calls are timed in batches of 50 one after another.
const roundTrips = `const [count, done] = arguments;
  (async () => {
    const batch = 50;
    const means = [];
    for (let i = 0; i < count; i += batch) {
      const start = performance.now();
      for (let j = 0; j < batch; j += 1) await window.__VELMAR__.invoke('plugin:app|version');
      means.push((performance.now() - start) / batch);
    }
    means.sort((a, b) => a - b);
    done({ median: means[Math.floor(means.length / 2)], p95: means[Math.floor(means.length * 0.95)] });
  })().catch((error) => done({ error: String(error) }));`;

interface Start {
  startMs: number;
  rssMiB: number;
  pssMiB: number;
  processes: number;
}

async function waitFor<T>(probe: () => Promise<T | undefined>, what: string): Promise<T> {
  for (let waited = 0; waited < 60_000; waited += 50) {
    const value = await probe().catch(() => undefined);
    if (value) return value;
    await sleep(50);
  }
  throw new Error(`timed out waiting for ${what}`);
}

function idleMemory(root: number): Omit<Start, 'startMs'> {
  const { rssMiB, pssMiB, processes } = treeMemory([root, ...descendants(root)]);
  return { rssMiB, pssMiB, processes };
}

class ShellSide {
  private constructor(
    private readonly driver: ShellDriver,
    private readonly launcher: ReturnType<typeof stampedLauncher>,
  ) {}

  static async open(dir: string): Promise<ShellSide> {
    return new ShellSide(await ShellDriver.start(), stampedLauncher(dir, 'velmar', shellBinary()));
  }

  async start(last: boolean): Promise<Start & { invoke?: { median: number; p95: number } }> {
    const shell = await this.driver.newSession([], this.launcher.path);
    try {
      const ranAt = await waitFor(() => shell.execute<number>(scriptsRanAt), 'the shell page');
      const startMs = ranAt - this.launcher.startedAt();
      await sleep(IDLE_MS);
      const [pid] = shellPids();
      const memory = idleMemory(pid);
      if (!last) return { startMs, ...memory };
      await shell.setScriptTimeout(120_000);
      return { startMs, ...memory, invoke: await shell.executeAsync(roundTrips, [INVOKES]) };
    } finally {
      await shell.close();
      for (let waited = 0; shellPids().length > 0 && waited < 5_000; waited += 100) await sleep(100);
    }
  }

  close(): Promise<void> {
    return stopShell(this.driver);
  }
}

class ChromiumSide {
  private constructor(
    private readonly server: { url: string; close: () => Promise<void> },
    private readonly launcher: ReturnType<typeof stampedLauncher>,
    private readonly profile: string,
  ) {}

  static async open(dir: string): Promise<ChromiumSide> {
    return new ChromiumSide(await serveBuild(), stampedLauncher(dir, 'chromium', '/usr/bin/chromium'), join(dir, 'chromium-profile'));
  }

  async start(): Promise<Start> {
    const portFile = join(this.profile, 'DevToolsActivePort');
    rmSync(portFile, { force: true });
    const child: ChildProcess = spawn(
      this.launcher.path,
      [
        ...chromiumFlags.filter((flag) => flag !== '--headless'),
        `--user-data-dir=${this.profile}`,
        '--remote-debugging-port=0',
        `--window-size=${WINDOW.width},${WINDOW.height}`,
        `--app=${this.server.url}/`,
      ],
      { stdio: 'ignore' },
    );
    const exited = new Promise((resolve) => child.once('exit', resolve));
    try {
      const port = await waitFor(async () => (existsSync(portFile) ? readFileSync(portFile, 'utf8').split('\n')[0] : undefined), 'the DevTools port');
      const browser = await chromium.connectOverCDP(`http://127.0.0.1:${port}`);
      try {
        const page = await waitFor(async () => browser.contexts()[0]?.pages().find((p) => p.url().startsWith(this.server.url)), 'the app window');
        const ranAt = await waitFor(() => page.evaluate(new Function(scriptsRanAt) as () => number), 'the page scripts');
        const startMs = ranAt - this.launcher.startedAt();
        await sleep(IDLE_MS);
        return { startMs, ...idleMemory(child.pid!) };
      } finally {
        await browser.close();
      }
    } finally {
      child.kill('SIGTERM');
      await Promise.race([exited, sleep(10_000)]);
      if (child.exitCode === null && child.signalCode === null) child.kill('SIGKILL');
    }
  }

  close(): Promise<void> {
    return this.server.close();
  }
}

export async function run(): Promise<void> {
  const dir = mkdtempSync(join(tmpdir(), 'velmar-bench-start-'));
  const shell = await ShellSide.open(dir);
  const browser = await ChromiumSide.open(dir);
  const shellStarts: Start[] = [];
  const browserStarts: Start[] = [];
  let invoke = { median: NaN, p95: NaN };
  try {
    for (let round = 0; round < ROUNDS; round += 1) {
      const started = await shell.start(round === ROUNDS - 1);
      if (started.invoke) invoke = started.invoke;
      shellStarts.push(started);
      browserStarts.push(await browser.start());
    }
  } finally {
    await shell.close();
    await browser.close();
    rmSync(dir, { recursive: true, force: true });
  }
  const rounds = (key: keyof Start): Rounds => ({ app: shellStarts.map((s) => s[key]), reference: browserStarts.map((s) => s[key]) });
  const columns = { app: 'shell', reference: 'Chromium --app' };
  console.log(`Shell: ${shellBinary()} (WebKitGTK, under WebKitWebDriver), executable ${(statSync(shellBinary()).size / 1024 / 1024).toFixed(1)} MiB.`);
  console.log(`Reference: Debian's Chromium, --app window on the same front-end build served from 127.0.0.1, ${chromiumFlags.filter((f) => f !== '--headless').join(' ')}.`);
  console.log(`${ROUNDS} starts each, alternating; memory after ${IDLE_MS / 1000} s idle with the page loaded.\n`);
  console.log(comparisonTable(columns, [{ label: 'process start -> page scripts ran', figures: rounds('startMs') }]));
  console.log();
  console.log(
    comparisonTable(
      columns,
      [
        { label: 'idle process tree, resident (RSS)', figures: rounds('rssMiB') },
        { label: 'idle process tree, proportional (PSS)', figures: rounds('pssMiB') },
      ],
      'MiB',
    ),
  );
  console.log(`processes in the tree: shell ${median(rounds('processes').app)}, Chromium ${median(rounds('processes').reference)}`);
  console.log(`shell invoke round trip, ${INVOKES} calls: median batch ${(invoke.median * 1000).toFixed(0)} µs (p95 batch ${(invoke.p95 * 1000).toFixed(0)} µs)`);
}
