// @vitest-environment node
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { fileURLToPath } from 'node:url';
import type { AddressInfo } from 'node:net';
import { createServer, type ViteDevServer } from 'vite';

const PAGE = 'text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8';
let server: ViteDevServer;
let origin: string;

beforeAll(async () => {
  server = await createServer({
    configFile: fileURLToPath(new URL('../../vite.config.ts', import.meta.url)),
    server: { host: '127.0.0.1', port: 0, strictPort: false, hmr: false, ws: false },
    logLevel: 'silent',
  });
  await server.listen();
  origin = `http://127.0.0.1:${(server.httpServer!.address() as AddressInfo).port}`;
}, 60_000);
afterAll(() => server?.close());

async function fetchText(path: string, accept: string): Promise<{ type: string; body: string }> {
  const response = await fetch(origin + path, { headers: { accept } });
  return { type: response.headers.get('content-type') ?? '', body: await response.text() };
}

describe('dev server', () => {
  it.each(['/pos', '/stock', '/catalogue', '/settings', '/pos/shift?x=1'])('opens the app page at %s', async (path) => {
    const { type, body } = await fetchText(path, PAGE);
    expect(type).toContain('text/html');
    expect(body).toContain('<div id="root">');
  });

  it('still serves a folder module to a module import', async () => {
    const { type } = await fetchText('/pos/index.ts', '*/*');
    expect(type).toContain('javascript');
  });
});
