#!/usr/bin/env node
// node bench/shell_startup.mjs — prints the figures of bench/shellStartup.ts (runs itself under Xvfb when there
// is no display). The shell binary: build/velmar, or VELMAR_SHELL_BINARY.
import { spawnSync } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import { loadWebModule } from './support/loadWebModule.mjs';

if (!process.env.DISPLAY) {
  const self = fileURLToPath(import.meta.url);
  const result = spawnSync('xvfb-run', ['-a', '-s', '-screen 0 1280x900x24', 'dbus-run-session', '--', process.execPath, self], {
    stdio: 'inherit',
  });
  process.exit(result.status ?? 1);
}

const { module, close } = await loadWebModule('/bench/shellStartup.ts');
try {
  await module.run();
} finally {
  await close();
}
