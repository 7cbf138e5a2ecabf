// Script bytes the first page loads (the entry and its preloads), raw and compressed, for three builds of the
// current tree: as shipped (languages other than ru on demand), with every dictionary in the first page, and with
// only the ru and en dictionaries present. The map library is the cargo screens' own: the shipped first page must
// hold none of its code.
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, symlinkSync, appendFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, gzipSync } from 'node:zlib';

const repo = fileURLToPath(new URL('..', import.meta.url));

function copyOfTree(): string {
  const dir = mkdtempSync(join(tmpdir(), 'velmar-bytes-'));
  for (const entry of ['web', 'tools', 'vite.config.ts', 'package.json', 'tsconfig.json']) {
    cpSync(join(repo, entry), join(dir, entry), { recursive: true });
  }
  symlinkSync(join(repo, 'node_modules'), join(dir, 'node_modules'));
  return dir;
}

function firstPage(dir: string): { files: number; body: Buffer; raw: number; gzip: number; brotli: number } {
  execFileSync('npx', ['vite', 'build', '--logLevel', 'error'], { cwd: dir, stdio: 'inherit' });
  const dist = join(dir, 'dist');
  const html = readFileSync(join(dist, 'index.html'), 'utf8');
  const files = [...html.matchAll(/<(?:script[^>]*src|link[^>]*rel="modulepreload"[^>]*href)="([^"]+\.js)"/g)].map((m) => m[1]);
  const body = Buffer.concat(files.map((file) => readFileSync(join(dist, file))));
  return { files: files.length, body, raw: body.length, gzip: gzipSync(body, { level: 9 }).length, brotli: brotliCompressSync(body).length };
}

const SHIPPED = 'as shipped (ru; the other 12 on demand)';
// A class name only the map library's own code sets.
const MAP_LIBRARY_MARK = 'leaflet-zoom-animated';

const variants: Record<string, (dir: string) => void> = {
  [SHIPPED]: () => {},
  'every dictionary in the first page': (dir) =>
    appendFileSync(join(dir, 'web/app/main.tsx'), "\nObject.assign(globalThis, { allDictionaries: import.meta.glob('../i18n/dictionaries/*/*.ts', { eager: true }) });\n"),
  'only ru and en present': (dir) => {
    const root = join(dir, 'web/i18n/dictionaries');
    for (const locale of readdirSync(root)) if (locale !== 'ru' && locale !== 'en') rmSync(join(root, locale), { recursive: true });
  },
};

const kb = (n: number) => `${(n / 1024).toFixed(1)} KiB`.padStart(11);

export async function run(): Promise<void> {
  console.log(`${'build'.padEnd(36)} ${'files'.padStart(5)} ${'raw'.padStart(11)} ${'gzip'.padStart(11)} ${'brotli'.padStart(11)}`);
  let mapInFirstPage = false;
  for (const [name, prepare] of Object.entries(variants)) {
    const dir = copyOfTree();
    try {
      prepare(dir);
      const r = firstPage(dir);
      if (name === SHIPPED) mapInFirstPage = r.body.includes(MAP_LIBRARY_MARK);
      console.log(`${name.padEnd(36)} ${String(r.files).padStart(5)} ${kb(r.raw)} ${kb(r.gzip)} ${kb(r.brotli)}`);
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  }
  console.log(`\nthe map library in the shipped first page: ${mapInFirstPage ? 'yes (it must not be)' : 'no'}`);
  if (mapInFirstPage) process.exitCode = 1;
}
