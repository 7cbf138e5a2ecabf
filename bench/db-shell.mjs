#!/usr/bin/env node
// node bench/db-shell.mjs — prints the figures of bench/dbShell.ts (runs itself under Xvfb when there is no display).
// The shell binary: build/velmar, or VELMAR_SHELL_BINARY.
import { runBenchmark } from './support/runBenchmark.mjs';

await runBenchmark('/bench/dbShell.ts', { display: true });
