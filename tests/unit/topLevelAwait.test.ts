// @vitest-environment node
// A module of the page that awaits at its top level turns the bundler's merging of shared chunks off for the
// whole build: the first page then comes in dozens of small files, each compressed on its own.
import { readdirSync, readFileSync } from 'node:fs';
import { join, relative } from 'node:path';
import { fileURLToPath } from 'node:url';
import { expect, it } from 'vitest';

const webRoot = fileURLToPath(new URL('../../web', import.meta.url));

function pageModules(dir: string): string[] {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const path = join(dir, entry.name);
    if (entry.isDirectory()) return pageModules(path);
    return /\.tsx?$/.test(entry.name) && !/\.(test|fixture)\.tsx?$/.test(entry.name) ? [path] : [];
  });
}

// An await at the start of a line outside any block, alone or in a declaration.
const TOP_LEVEL_AWAIT = /^(?:await\b|(?:export\s+)?(?:const|let|var)\s[^=\n]+=\s*await\b|for\s+await\b)/m;

it('no module of the page awaits at its top level', () => {
  const offenders = pageModules(webRoot)
    .filter((path) => TOP_LEVEL_AWAIT.test(readFileSync(path, 'utf8')))
    .map((path) => relative(webRoot, path));
  expect(offenders).toEqual([]);
});
