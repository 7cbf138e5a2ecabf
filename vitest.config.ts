import { defineConfig } from 'vitest/config';
import { fileURLToPath } from 'node:url';

const webRoot = fileURLToPath(new URL('./web', import.meta.url));

export default defineConfig({
  resolve: { alias: { '@': webRoot } },
  test: {
    passWithNoTests: true,
    projects: [
      {
        extends: true,
        test: {
          name: 'unit',
          include: ['web/**/*.test.{ts,tsx}', 'tests/unit/**/*.test.{ts,tsx}'],
          environment: 'jsdom',
          // Room for a loaded machine: the real database engine and the PDF writer are slow under load.
          testTimeout: 30_000,
          setupFiles: ['tests/unit/setup.ts'],
        },
      },
      {
        extends: true,
        test: {
          name: 'e2e-browser',
          include: ['tests/e2e/browser/**/*.test.ts'],
          globalSetup: ['tests/e2e/support/sourceServerSetup.ts'],
          environment: 'node',
          testTimeout: 120_000,
          hookTimeout: 120_000,
          fileParallelism: false,
          // One more run for a test that failed, as for the shell: a full serial run of Chromium on a loaded machine.
          retry: 1,
        },
      },
      {
        extends: true,
        test: {
          name: 'e2e-shell',
          include: ['tests/e2e/shell/**/*.test.ts'],
          environment: 'node',
          testTimeout: 120_000,
          hookTimeout: 120_000,
          fileParallelism: false,
          // One more run for a test that failed: a full run of real shells on a loaded machine.
          retry: 1,
        },
      },
    ],
  },
});
