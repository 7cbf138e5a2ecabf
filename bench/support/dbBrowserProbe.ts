// Entry of the browser benchmark's build: the production handle and migrations, and the reference worker
// (SQLite's WebAssembly build called directly), reachable through the page.
import { getDb } from '@/db/handle';
import { runMigrations } from '@/db/migrations/runner';
import type { ReferenceRequest } from './wasmReferenceWorker';

const worker = new Worker(new URL('./wasmReferenceWorker.ts', import.meta.url), { type: 'module', name: 'velmar-bench-reference' });

function reference(request: ReferenceRequest): Promise<unknown> {
  return new Promise((resolve, reject) => {
    worker.onmessage = ({ data }: MessageEvent<{ ok: unknown } | { error: string }>) =>
      'error' in data ? reject(new Error(data.error)) : resolve(data.ok);
    worker.onerror = (event) => reject(new Error(event.message || 'the reference worker failed'));
    worker.postMessage(request);
  });
}

declare global {
  interface Window {
    velmarBench?: { getDb: typeof getDb; runMigrations: typeof runMigrations; reference: typeof reference };
  }
}

window.velmarBench = { getDb, runMigrations, reference };
