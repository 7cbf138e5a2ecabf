// Serves the front end from source through Vite on 127.0.0.1, so a test page can import the same modules the
// interface runs (await load('/account/sync/index.ts')) and look into its database and stores.
import type { BrowserContext } from 'playwright-core';
import { createServer } from 'vite';
import { createHash } from 'node:crypto';
import { realpathSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

const projectRoot = fileURLToPath(new URL('../../..', import.meta.url));

export async function serveSource(): Promise<{ url: string; close: () => Promise<void> }> {
  const server = await createServer({
    configFile: join(projectRoot, 'vite.config.ts'),
    // A cache of pre-bundled modules per checkout: checkouts sharing one node_modules would rebuild each other's.
    cacheDir: join(tmpdir(), `velmar-vite-${createHash('sha256').update(projectRoot).digest('hex').slice(0, 12)}`),
    // The engine's WebAssembly file is fetched, not imported, so its folder must be allowed where it really lies
    // (a worktree's node_modules may be a link to another checkout's).
    server: { host: '127.0.0.1', port: 0, strictPort: false, hmr: false, fs: { allow: [projectRoot, realpathSync(join(projectRoot, 'node_modules'))] } },
    logLevel: 'silent',
  });
  await server.listen();
  const address = server.httpServer?.address();
  if (!address || typeof address === 'string') throw new Error('source server has no port');
  return { url: `http://127.0.0.1:${address.port}`, close: () => server.close() };
}

// Gives the device's pages `load(path)`, the source server's module loader (a test file declares it:
// `declare const load: (path: string) => Promise<any>`). Written as text so the test runner does not rewrite
// the page's own module imports.
export async function exposeModuleLoader(context: BrowserContext): Promise<void> {
  await context.addInitScript({ content: 'window.load = (path) => import(path);' });
}
