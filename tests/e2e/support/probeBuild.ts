// Builds one module with the production Vite configuration (workers and WebAssembly bundled as in the app)
// into a scratch folder, and serves it on 127.0.0.1 under a page that loads it. With `withApp`, the app's build
// (dist/) is served beside it and the module's page is /probe.html: one origin, so the two share one database.
import { build, preview } from 'vite';
import { cpSync, readdirSync, writeFileSync } from 'node:fs';
import { basename, extname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { scratchDir } from './browser';

const projectRoot = fileURLToPath(new URL('../../..', import.meta.url));
const configFile = join(projectRoot, 'vite.config.ts');

export async function serveProbeBuild(entry: string, { withApp = false } = {}): Promise<{ url: string; close: () => Promise<void> }> {
  const outDir = scratchDir('velmar-probe-build-');
  const name = basename(entry, extname(entry));
  await build({
    configFile,
    logLevel: 'silent',
    build: { outDir, emptyOutDir: true, rollupOptions: { input: { [name]: entry } } },
  });
  const script = readdirSync(join(outDir, 'assets')).find((file) => file.startsWith(name) && file.endsWith('.js'));
  if (withApp) cpSync(join(projectRoot, 'dist'), outDir, { recursive: true, force: false });
  writeFileSync(join(outDir, withApp ? 'probe.html' : 'index.html'), `<!doctype html><script type="module" src="/assets/${script}"></script>`);
  const server = await preview({ configFile, logLevel: 'silent', build: { outDir }, preview: { host: '127.0.0.1', port: 0 } });
  const address = server.httpServer.address();
  if (!address || typeof address === 'string') throw new Error('preview server has no port');
  return {
    url: `http://127.0.0.1:${address.port}/`,
    close: () => new Promise<void>((resolve) => server.httpServer.close(() => resolve())),
  };
}
