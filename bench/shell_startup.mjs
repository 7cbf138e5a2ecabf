#!/usr/bin/env node
// node bench/shell_startup.mjs — prints the figures of bench/shellStartup.ts (runs itself under Xvfb when there
// is no display). The shell binary: build/velmar, or VELMAR_SHELL_BINARY.
import { runBenchmark } from './support/runBenchmark.mjs';

await runBenchmark('/bench/shellStartup.ts', { display: true });
