// Loads a TypeScript module of the front end in Node through Vite (aliases as in the app), with
// web/db/handle.ts replaced by bench/support/nodeDb.ts: getDb() answers a WebAssembly SQLite database in memory.
import { createServer } from 'vite';
import { fileURLToPath } from 'node:url';

const root = fileURLToPath(new URL('../..', import.meta.url));
const handleModule = `${root}web/db/handle.ts`;
const benchHandle = `${root}bench/support/nodeDb.ts`;

export async function loadWebModule(path) {
  const server = await createServer({
    configFile: false,
    root,
    logLevel: 'error',
    appType: 'custom',
    server: { middlewareMode: true, hmr: false, ws: false },
    resolve: { alias: { '@': `${root}web` } },
    optimizeDeps: { noDiscovery: true, include: [] },
    plugins: [
      {
        name: 'bench-db-handle',
        enforce: 'pre',
        async resolveId(source, importer, options) {
          const resolved = await this.resolve(source, importer, { ...options, skipSelf: true });
          return resolved?.id === handleModule ? benchHandle : null;
        },
      },
    ],
  });
  const module = await server.ssrLoadModule(path);
  return { module, close: () => server.close() };
}
