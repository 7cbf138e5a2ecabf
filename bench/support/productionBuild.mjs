// The production build every benchmark loads: dist/ built from the current tree with NODE_ENV=production (as
// `npm run build`; under a Vite dev server NODE_ENV is "development" and a build would carry React's development
// code), and the shell's binary embedding that dist/. Each is rebuilt only when older than what it is built from.
import { execFileSync } from 'node:child_process';
import { existsSync, readdirSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = fileURLToPath(new URL('../..', import.meta.url));
const dist = join(root, 'dist');
const sources = ['web', 'tools', 'vite.config.ts', 'package.json', 'tsconfig.json'];

function newestChange(path) {
  const stat = statSync(path);
  if (!stat.isDirectory()) return stat.mtimeMs;
  return readdirSync(path).reduce((newest, entry) => Math.max(newest, newestChange(join(path, entry))), stat.mtimeMs);
}

const modified = (path) => (existsSync(path) ? statSync(path).mtimeMs : 0);

// React's development JSX runtime is what a build under NODE_ENV=development calls.
function developmentBuild() {
  const assets = join(dist, 'assets');
  return readdirSync(assets).some((file) => file.endsWith('.js') && readFileSync(join(assets, file), 'utf8').includes('jsxDEV'));
}

// Answers dist/'s folder. The shell's binary is rebuilt when build/ holds a configured C++ build; without one a
// shell benchmark says the binary is missing.
export function productionBuild() {
  const index = join(dist, 'index.html');
  const built = modified(index);
  if (built < Math.max(...sources.map((source) => newestChange(join(root, source)))) || developmentBuild()) {
    console.log('building dist/ (production) for the benchmark');
    execFileSync('npx', ['vite', 'build', '--logLevel', 'error'], { cwd: root, stdio: 'inherit', env: { ...process.env, NODE_ENV: 'production' } });
  }
  const binary = join(root, 'build', 'velmar');
  if (existsSync(join(root, 'build', 'CMakeCache.txt')) && modified(binary) < modified(index)) {
    console.log('building build/velmar on the production dist/ for the benchmark');
    execFileSync('cmake', ['--build', join(root, 'build'), '--target', 'velmar', '-j', '3'], { cwd: root, stdio: ['ignore', 'ignore', 'inherit'] });
  }
  return dist;
}
