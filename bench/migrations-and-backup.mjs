#!/usr/bin/env node
// node bench/migrations-and-backup.mjs — prints the figures of bench/migrationsAndBackup.ts.
import { runBenchmark } from './support/runBenchmark.mjs';

await runBenchmark('/bench/migrationsAndBackup.ts', { localStorage: true });
