// Serves the front end from source through Vite on 127.0.0.1, so a test page can import the same modules the
// interface runs (await load('/account/sync/index.ts')) and look into its database and stores. One server serves
// the whole browser suite (started by sourceServerSetup.ts); test files reach it through `sourceUrl()`.
import type { BrowserContext } from 'playwright-core';
import { inject } from 'vitest';
import { createServer, type ViteDevServer } from 'vite';
import { createHash } from 'node:crypto';
import { readdirSync, realpathSync } from 'node:fs';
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
  await warmScreens(server);
  const address = server.httpServer?.address();
  if (!address || typeof address === 'string') throw new Error('source server has no port');
  return { url: `http://127.0.0.1:${address.port}`, close: () => server.close() };
}

declare module 'vitest' {
  export interface ProvidedContext {
    sourceUrl: string;
  }
}

// The suite's source server.
export function sourceUrl(): string {
  return inject('sourceUrl');
}

// Screens are lazy chunks: a cold server transforms one, and may find dependencies to pre-bundle, only when a test
// first opens it, which on a loaded machine can outlast the test's wait. Every screen is transformed before the tests.
async function warmScreens(server: ViteDevServer): Promise<void> {
  const screens = readdirSync(join(projectRoot, 'web'), { recursive: true, encoding: 'utf8' }).filter(
    (path) => /(^|\/)screens\/.*\.tsx$/.test(path) && !path.endsWith('.test.tsx'),
  );
  await Promise.all(['/app/main.tsx', ...screens.map((path) => `/${path}`)].map((url) => server.warmupRequest(url)));
  await server.waitForRequestsIdle();
}

// Gives the device's pages `load(path)`, the source server's module loader (a test file declares it:
// `declare const load: (path: string) => Promise<any>`). Written as text so the test runner does not rewrite
// the page's own module imports.
export async function exposeModuleLoader(context: BrowserContext): Promise<void> {
  await context.addInitScript({ content: 'window.load = (path) => import(path);' });
}
