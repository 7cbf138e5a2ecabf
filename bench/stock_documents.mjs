#!/usr/bin/env node
// node bench/stock_documents.mjs — prints the figures of bench/stock_documents.ts.
import { runBenchmark } from './support/runBenchmark.mjs';

await runBenchmark('/bench/stock_documents.ts', { localStorage: true });
