#!/usr/bin/env node
// node bench/catalogue.mjs — prints the figures of bench/catalogue.ts.
import { runBenchmark } from './support/runBenchmark.mjs';

await runBenchmark('/bench/catalogue.ts', { localStorage: true });
