// The browser build carries its Content-Security-Policy in the page: what the app loads still works, anything
// else is refused.
import { afterAll, beforeAll, expect, it } from 'vitest';
import { createServer, type Server } from 'node:http';
import type { AddressInfo } from 'node:net';
import { newDevice, openBuildInChromium, type BuildInChromium } from '../support/browser';

let app: BuildInChromium;
let outside: Server;
let outsideUrl: string;

beforeAll(async () => {
  app = await openBuildInChromium();
  outside = createServer((_request, response) => {
    response.setHeader('content-type', 'text/javascript');
    response.end('window.__outsideScriptRan = true;');
  });
  await new Promise<void>((resolve) => outside.listen(0, '127.0.0.1', resolve));
  outsideUrl = `http://127.0.0.1:${(outside.address() as AddressInfo).port}/script.js`;
});
afterAll(async () => {
  await app?.close();
  outside?.close();
});

it('starts, opens its database and reads the PDF fonts without a policy violation', async () => {
  const context = await newDevice(app.browser);
  await context.addInitScript(() => {
    const seen: string[] = [];
    (window as unknown as { __violations: string[] }).__violations = seen;
    document.addEventListener('securitypolicyviolation', (event) => seen.push(`${event.violatedDirective} ${event.blockedURI}`));
  });
  const page = await context.newPage();
  await page.goto(app.url + '/');
  await page.waitForFunction(() => (document.getElementById('root')?.innerText ?? '').trim() !== '');
  const fonts = await page.evaluate(() =>
    Promise.all(
      ['NotoSans-Regular.ttf', 'NotoSans-Bold.ttf'].map((name) =>
        fetch(`/assets/${name}`).then(async (response) => (response.ok ? (await response.arrayBuffer()).byteLength : 0)),
      ),
    ),
  );
  for (const size of fonts) expect(size).toBeGreaterThan(100_000);
  expect(await page.evaluate(() => (window as unknown as { __violations: string[] }).__violations)).toEqual([]);
  await context.close();
});

it('refuses inline scripts and scripts from another origin', async () => {
  const context = await newDevice(app.browser);
  const page = await context.newPage();
  await page.goto(app.url + '/');
  const ran = await page.evaluate(async (url) => {
    const inline = document.createElement('script');
    inline.textContent = 'window.__inlineScriptRan = true;';
    document.head.append(inline);
    const remote = document.createElement('script');
    remote.src = url;
    const loaded = await new Promise<string>((resolve) => {
      remote.onload = () => resolve('loaded');
      remote.onerror = () => resolve('refused');
      document.head.append(remote);
    });
    const flags = window as unknown as Record<string, unknown>;
    return { inline: flags.__inlineScriptRan ?? false, remote: flags.__outsideScriptRan ?? false, loaded };
  }, outsideUrl);
  expect(ran).toEqual({ inline: false, remote: false, loaded: 'refused' });
  await context.close();
});
