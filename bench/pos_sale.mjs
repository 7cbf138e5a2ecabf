#!/usr/bin/env node
// node bench/pos_sale.mjs — prints the figures of bench/pos_sale.ts.
import { runBenchmark } from './support/runBenchmark.mjs';

await runBenchmark('/bench/pos_sale.ts', { localStorage: true });
