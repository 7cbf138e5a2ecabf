// Script bytes the first page loads (the entry and its preloads), raw and compressed, for four builds of the
// current tree: as shipped (languages other than ru on demand), with every dictionary in the first page, with
// only the ru and en dictionaries present, and with the map library left out (the cargo screens load it; the
// first page is the same without it).
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, symlinkSync, appendFileSync, writeFileSync } from 'node:fs';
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

function firstPageBytes(dir: string): { files: number; raw: number; gzip: number; brotli: number } {
  execFileSync('npx', ['vite', 'build', '--logLevel', 'error'], { cwd: dir, stdio: 'inherit' });
  const dist = join(dir, 'dist');
  const html = readFileSync(join(dist, 'index.html'), 'utf8');
  const files = [...html.matchAll(/<(?:script[^>]*src|link[^>]*rel="modulepreload"[^>]*href)="([^"]+\.js)"/g)].map((m) => m[1]);
  const body = Buffer.concat(files.map((file) => readFileSync(join(dist, file))));
  return { files: files.length, raw: body.length, gzip: gzipSync(body, { level: 9 }).length, brotli: brotliCompressSync(body).length };
}

const SHIPPED = 'as shipped (ru; the other 12 on demand)';
const WITHOUT_MAP = 'the map library left out';

const variants: Record<string, (dir: string) => void> = {
  [SHIPPED]: () => {},
  'every dictionary in the first page': (dir) =>
    appendFileSync(join(dir, 'web/app/main.tsx'), "\nObject.assign(globalThis, { allDictionaries: import.meta.glob('../i18n/dictionaries/*/*.ts', { eager: true }) });\n"),
  'only ru and en present': (dir) => {
    const root = join(dir, 'web/i18n/dictionaries');
    for (const locale of readdirSync(root)) if (locale !== 'ru' && locale !== 'en') rmSync(join(root, locale), { recursive: true });
  },
  [WITHOUT_MAP]: (dir) => {
    const file = join(dir, 'web/cargo/map/leafletMap.ts');
    const original = readFileSync(file, 'utf8');
    if (!original.includes("import L from 'leaflet';")) throw new Error('leafletMap.ts no longer imports the map library as this build expects');
    const source = original
      .replace("import L from 'leaflet';", 'const L = {} as never;')
      .replace("import 'leaflet/dist/leaflet.css';", '')
      .replace(/import (\w+) from 'leaflet\/dist\/images\/[^']+';/g, "const $1 = '';");
    writeFileSync(file, source);
  },
};

const kb = (n: number) => `${(n / 1024).toFixed(1)} KiB`.padStart(11);

export async function run(): Promise<void> {
  console.log(`${'build'.padEnd(36)} ${'files'.padStart(5)} ${'raw'.padStart(11)} ${'gzip'.padStart(11)} ${'brotli'.padStart(11)}`);
  const raw: Record<string, number> = {};
  for (const [name, prepare] of Object.entries(variants)) {
    const dir = copyOfTree();
    try {
      prepare(dir);
      const r = firstPageBytes(dir);
      raw[name] = r.raw;
      console.log(`${name.padEnd(36)} ${String(r.files).padStart(5)} ${kb(r.raw)} ${kb(r.gzip)} ${kb(r.brotli)}`);
    } finally {
      rmSync(dir, { recursive: true, force: true });
    }
  }
  const byMap = raw[SHIPPED] - raw[WITHOUT_MAP];
  console.log(`\nfirst-page bytes the map library adds: ${byMap}${byMap === 0 ? ' (unchanged)' : ''}`);
  if (byMap !== 0) process.exitCode = 1;
}
