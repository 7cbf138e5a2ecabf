// Writes "/shell-files.json", the list of every file the build emits, so the shell worker can keep the whole
// interface at install: the page's own scripts are fetched before any worker controls the page, and lazy
// screens may never be fetched online at all.
import type { Plugin } from 'vite';

export const SHELL_FILES_NAME = 'shell-files.json';

export function shellFilesPlugin(): Plugin {
  return {
    name: 'velmar-shell-files',
    apply: 'build',
    generateBundle(_options, bundle) {
      const files = Object.keys(bundle)
        .filter((name) => name !== 'index.html')
        .map((name) => `/${name}`)
        .sort();
      this.emitFile({ type: 'asset', fileName: SHELL_FILES_NAME, source: JSON.stringify(['/favicon.png', ...files]) });
    },
  };
}
