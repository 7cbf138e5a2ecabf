// Start-up and memory of the desktop shell beside the browser build in Chromium, and the shell's invoke round
// trip: executable size, process start to the page's scripts having run, idle memory with the page loaded,
// median time of 1,000 trivial invokes.
import { statSync } from 'node:fs';
import { chromium } from 'playwright-core';
import { chromiumFlags, serveBuild } from '../tests/e2e/support/browser';
import { shellBinary, ShellDriver, shellPids, stopShell } from '../tests/e2e/support/shellDriver';
import { descendants, treeMemory } from './support/processTree';
import { median } from './support/timing';

const starts = 5;
const idleMs = 3000;
const invokes = 1000;

const sleep = (ms: number) => new Promise((resolve) => setTimeout(resolve, ms));

// Wall-clock time at which the page's scripts had run (DOMContentLoaded waits for module scripts).
const scriptsRanAt = `const nav = performance.getEntriesByType('navigation')[0];
  return performance.timeOrigin + nav.domContentLoadedEventStart;`;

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

interface Figures {
  startMs: number;
  memory: ReturnType<typeof treeMemory>;
}

async function measureShell(): Promise<Figures & { invoke: { median: number; p95: number } }> {
  const driver = await ShellDriver.start();
  const startTimes: number[] = [];
  let memory = treeMemory([]);
  let invoke = { median: NaN, p95: NaN };
  try {
    for (let run = 0; run < starts; run += 1) {
      const before = Date.now();
      const shell = await driver.newSession();
      await shell.waitFor('return document.readyState === "complete"');
      startTimes.push((await shell.execute<number>(scriptsRanAt)) - before);
      if (run === starts - 1) {
        await sleep(idleMs);
        const [pid] = shellPids();
        memory = treeMemory([pid, ...descendants(pid)]);
        await shell.setScriptTimeout(120_000);
        invoke = await shell.executeAsync(roundTrips, [invokes]);
      }
      await shell.close();
    }
  } finally {
    await stopShell(driver);
  }
  return { startMs: median(startTimes), memory, invoke };
}

async function measureChromium(): Promise<Figures> {
  const server = await serveBuild();
  const startTimes: number[] = [];
  let memory = treeMemory([]);
  try {
    for (let run = 0; run < starts; run += 1) {
      const before = Date.now();
      const browser = await chromium.launch({
        executablePath: '/usr/bin/chromium',
        args: chromiumFlags.filter((flag) => flag !== '--headless'),
        headless: false,
      });
      const page = await browser.newPage({ viewport: { width: 800, height: 600 } });
      await page.goto(server.url, { waitUntil: 'load' });
      startTimes.push((await page.evaluate(new Function(scriptsRanAt) as () => number)) - before);
      if (run === starts - 1) {
        await sleep(idleMs);
        memory = treeMemory(descendants(process.pid).filter((pid) => pid !== process.pid));
      }
      await browser.close();
    }
  } finally {
    await server.close();
  }
  return { startMs: median(startTimes), memory };
}

export async function run(): Promise<void> {
  const shell = await measureShell();
  const browser = await measureChromium();
  const mib = (value: number) => `${value.toFixed(1)} MiB`;
  const rows: [string, string, string][] = [
    ['executable size', mib(statSync(shellBinary()).size / 1024 / 1024), '(system Chromium)'],
    [`process start -> page scripts ran (median of ${starts})`, `${shell.startMs.toFixed(0)} ms`, `${browser.startMs.toFixed(0)} ms`],
    [
      `idle resident memory, page loaded (RSS, ${shell.memory.processes} / ${browser.memory.processes} processes)`,
      mib(shell.memory.rssMiB),
      mib(browser.memory.rssMiB),
    ],
    ['idle proportional memory (PSS)', mib(shell.memory.pssMiB), mib(browser.memory.pssMiB)],
    [
      `invoke round trip, ${invokes} calls: median batch (p95 batch)`,
      `${(shell.invoke.median * 1000).toFixed(0)} µs (${(shell.invoke.p95 * 1000).toFixed(0)} µs)`,
      '-',
    ],
  ];
  const width = Math.max(...rows.map(([label]) => label.length));
  console.log(`Shell: ${shellBinary()} (WebKitGTK, under WebKitWebDriver). Browser build: Chromium, not headless.`);
  console.log(`${''.padEnd(width)}  ${'shell'.padStart(18)}  ${'chromium'.padStart(18)}`);
  for (const [label, a, b] of rows) console.log(`${label.padEnd(width)}  ${a.padStart(18)}  ${b.padStart(18)}`);
}
