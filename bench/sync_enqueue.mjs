#!/usr/bin/env node
// node bench/sync_enqueue.mjs — prints the figures of bench/sync_enqueue.ts.
import { runBenchmark } from './support/runBenchmark.mjs';

await runBenchmark('/bench/sync_enqueue.ts', { localStorage: true });
