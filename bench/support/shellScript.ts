// Builds a module of the front end into one classic script for the shell's page, which runs what WebDriver sends
// but refuses eval and scripts from elsewhere: no chunks and no imports, and the database handle is the desktop one.
import { build, type Plugin } from 'vite';
import { fileURLToPath } from 'node:url';

const root = fileURLToPath(new URL('../..', import.meta.url));
const handleModule = `${root}web/db/handle.ts`;
const desktopHandle = fileURLToPath(new URL('./desktopHandle.ts', import.meta.url));

const desktopHandleOnly: Plugin = {
  name: 'bench-desktop-handle',
  enforce: 'pre',
  async resolveId(source, importer, options) {
    if (importer === desktopHandle) return null;
    const resolved = await this.resolve(source, importer, { ...options, skipSelf: true });
    return resolved?.id === handleModule ? desktopHandle : null;
  },
};

export async function shellScript(entry: string): Promise<string> {
  const output = await build({
    configFile: false,
    root,
    logLevel: 'silent',
    resolve: { alias: { '@': `${root}web` } },
    plugins: [desktopHandleOnly],
    define: { 'process.env.NODE_ENV': JSON.stringify('production') },
    build: {
      write: false,
      target: 'es2022',
      // A classic script holds its dynamic imports inline.
      lib: { entry, formats: ['iife'], name: 'velmarBenchProbe' },
    },
  });
  const [result] = Array.isArray(output) ? output : [output];
  if (!('output' in result)) throw new Error('the build did not finish');
  return result.output[0].code;
}
