#!/usr/bin/env node
// node bench/db-browser.mjs — prints the figures of bench/dbBrowser.ts.
import { loadWebModule } from './support/loadWebModule.mjs';

const { module, close } = await loadWebModule('/bench/dbBrowser.ts');
try {
  await module.run();
} finally {
  await close();
}
