// Entry of the browser benchmark's build: the production handle and migrations, reachable through the page.
import { getDb } from '@/db/handle';
import { runMigrations } from '@/db/migrations/runner';

declare global {
  interface Window {
    velmarBench?: { getDb: typeof getDb; runMigrations: typeof runMigrations };
  }
}

window.velmarBench = { getDb, runMigrations };
