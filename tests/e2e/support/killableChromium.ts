// Debian's Chromium started as a process group of its own over a profile folder and driven through its debugging
// port, so a test can kill it with SIGKILL, as a crash or a power cut would end it, and start it again over the
// same folder (its local storage and OPFS as the kill left them).
import { spawn } from 'node:child_process';
import { chromium, type Browser, type BrowserContext } from 'playwright-core';
import { chromiumFlags } from './browser';

export interface KillableChromium {
  browser: Browser;
  // The profile's own context: its storage lives in the folder.
  context: BrowserContext;
  kill(): Promise<void>;
}

export async function startKillableChromium(profile: string): Promise<KillableChromium> {
  const child = spawn('/usr/bin/chromium', [...chromiumFlags, `--user-data-dir=${profile}`, '--remote-debugging-port=0', 'about:blank'], {
    detached: true,
    stdio: ['ignore', 'ignore', 'pipe'],
  });
  const exited = new Promise<void>((resolve) => child.once('exit', () => resolve()));
  const kill = async () => {
    if (child.exitCode !== null || child.signalCode !== null) return;
    process.kill(-child.pid!, 'SIGKILL');
    await exited;
  };
  try {
    const endpoint = await new Promise<string>((resolve, reject) => {
      let said = '';
      const timer = setTimeout(() => reject(new Error(`Chromium did not open its debugging port:\n${said}`)), 30_000);
      child.stderr!.on('data', (chunk: Buffer) => {
        said += chunk.toString();
        const found = /DevTools listening on (ws:\/\/\S+)/.exec(said);
        if (found) {
          clearTimeout(timer);
          resolve(found[1]);
        }
      });
      void exited.then(() => reject(new Error(`Chromium ended:\n${said}`)));
    });
    const browser = await chromium.connectOverCDP(endpoint);
    return { browser, context: browser.contexts()[0], kill };
  } catch (error) {
    await kill();
    throw error;
  }
}
