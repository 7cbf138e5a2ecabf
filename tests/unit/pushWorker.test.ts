// @vitest-environment node
import { afterEach, describe, expect, it } from 'vitest';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { PUSH_WORKER_FILE, pushWorkerPlugin } from '../../tools/pushWorkerPlugin';

const outDirs: string[] = [];
afterEach(() => outDirs.splice(0).forEach((dir) => rmSync(dir, { recursive: true, force: true })));

async function buildInto(configText: string | undefined): Promise<string> {
  const outDir = mkdtempSync(join(tmpdir(), 'push-worker-'));
  outDirs.push(outDir);
  // The two hooks the build calls, as plain functions.
  const plugin = pushWorkerPlugin(configText) as unknown as {
    configResolved(config: { build: { outDir: string } }): void;
    closeBundle(): Promise<void>;
  };
  plugin.configResolved({ build: { outDir } });
  await plugin.closeBundle();
  return join(outDir, PUSH_WORKER_FILE);
}

describe('push worker in the build', () => {
  it('is absent from a build without a push configuration', async () => {
    expect(existsSync(await buildInto(undefined))).toBe(false);
  });

  it('is one classic script holding the project configuration and the fallback title', async () => {
    const config = { apiKey: 'key-1', projectId: 'velmar-test', messagingSenderId: '42', appId: '1:42:web:abc' };
    const file = await buildInto(JSON.stringify(config));
    const script = readFileSync(file, 'utf8');
    expect(script).not.toMatch(/^\s*(import|export)\s/m);
    expect(script).not.toMatch(/https?:\/\/[^"'\s]*\/firebase-(app|messaging)/);
    for (const value of Object.values(config)) expect(script).toContain(value);
    expect(script).toContain('Velmar');
    expect(script).toContain('/favicon.png');
  }, 60_000);
});
