#!/usr/bin/env node
// node bench/db-browser.mjs — prints the figures of bench/dbBrowser.ts.
import { runBenchmark } from './support/runBenchmark.mjs';

await runBenchmark('/bench/dbBrowser.ts');
