#!/usr/bin/env node
// node bench/sync_apply.mjs — prints the figures of bench/sync_apply.ts.
import { runBenchmark } from './support/runBenchmark.mjs';

await runBenchmark('/bench/sync_apply.ts', { localStorage: true });
