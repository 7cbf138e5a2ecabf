// Serves the built front end on 127.0.0.1 and drives Debian's Chromium with Playwright.
import { chromium, type Browser, type BrowserContext } from 'playwright-core';
import { preview, type PreviewServer } from 'vite';
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

const projectRoot = fileURLToPath(new URL('../../..', import.meta.url));

export const chromiumFlags = [
  '--headless',
  '--no-sandbox',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];

export async function serveBuild(): Promise<{ url: string; close: () => Promise<void> }> {
  const server: PreviewServer = await preview({
    configFile: join(projectRoot, 'vite.config.ts'),
    preview: { host: '127.0.0.1', port: 0, strictPort: false },
    logLevel: 'silent',
  });
  const address = server.httpServer.address();
  if (!address || typeof address === 'string') throw new Error('preview server has no port');
  return {
    url: `http://127.0.0.1:${address.port}`,
    close: () => new Promise<void>((resolve) => server.httpServer.close(() => resolve())),
  };
}

export async function launchChromium(): Promise<Browser> {
  return chromium.launch({ executablePath: '/usr/bin/chromium', args: chromiumFlags.slice(1), headless: true });
}

// A context with storage of its own, as a separate device would have.
export async function newDevice(browser: Browser, viewport = { width: 1280, height: 800 }): Promise<BrowserContext> {
  return browser.newContext({ viewport });
}

// The built front end served and Chromium launched, for the tests of one file; close() ends both.
export interface BuildInChromium {
  url: string;
  browser: Browser;
  close(): Promise<void>;
}

export async function openBuildInChromium(): Promise<BuildInChromium> {
  const server = await serveBuild();
  try {
    const browser = await launchChromium();
    return {
      url: server.url,
      browser,
      close: async () => {
        await browser.close();
        await server.close();
      },
    };
  } catch (error) {
    await server.close();
    throw error;
  }
}

// Local-storage entries the device holds before the page's first script runs; a reload keeps what the page
// made of them (nothing is written again once `unlessKey` is stored).
export async function storeBeforeStart(context: BrowserContext, entries: Record<string, string>, unlessKey: string): Promise<void> {
  await context.addInitScript(
    ({ entries, unlessKey }) => {
      if (localStorage.getItem(unlessKey)) return;
      for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
    },
    { entries, unlessKey },
  );
}

export function artifactDir(): string {
  return join(projectRoot, 'test-artifacts');
}

export function scratchDir(prefix: string): string {
  return mkdtempSync(join(tmpdir(), prefix));
}
