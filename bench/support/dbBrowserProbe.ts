// Entry of the browser benchmark's build: the production handle and migrations, and the reference worker
// (SQLite's WebAssembly build called directly) with the work it runs, reachable through the page.
import { getDb } from '@/db/handle';
import { runMigrations } from '@/db/migrations/runner';
import { referenceRoundWork, referenceSetUp } from './productWorkload';
import { runInReferenceWorker } from './wasmReference';

const bench = { getDb, runMigrations, reference: runInReferenceWorker, referenceSetUp, referenceRoundWork };

declare global {
  interface Window {
    velmarBench?: typeof bench;
  }
}

window.velmarBench = bench;
