// Screenshots of the shell's window at 800x600 in the light and the dark theme, with the check that nothing
// is cut, into test-artifacts/<feature>/<name>-<theme>-800.png. The theme is stored and the page loaded again
// (the shell's page has no module loader), so `show` brings the view back after each load.
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { expect } from 'vitest';
import { CUT_TEXTS_SCRIPT, type CutText } from './overflow';
import type { ShellSession } from './shellDriver';

export const SHELL_WINDOW = { width: 800, height: 600 };

const STORE_THEME = `
  const entry = JSON.parse(localStorage.getItem('velmar-ui') ?? '{"state":{},"version":0}');
  entry.state.theme = arguments[0];
  entry.state.followSystemTheme = false;
  localStorage.setItem('velmar-ui', JSON.stringify(entry));`;

// `leftOut`: texts another part of the window cuts, not the view under test.
export async function expectNothingCutInShell(shell: ShellSession, where: string, leftOut: readonly string[] = []): Promise<void> {
  const { pageWiderThanWindow, cut } = await shell.execute<{ pageWiderThanWindow: boolean; cut: CutText[] }>(CUT_TEXTS_SCRIPT);
  expect({ pageWiderThanWindow, cut: cut.filter(({ text }) => !leftOut.includes(text)) }, where).toEqual({ pageWiderThanWindow: false, cut: [] });
}

export async function shootShellThemes(shell: ShellSession, dir: string, name: string, show: () => Promise<void>, leftOut: readonly string[] = []): Promise<void> {
  for (const theme of ['clean', 'dark']) {
    await shell.execute(STORE_THEME, [theme]);
    await show();
    await shell.waitFor(`return document.documentElement.getAttribute('data-theme') === ${JSON.stringify(theme)} && document.fonts.status === 'loaded'`);
    // The theme's colours ease in.
    await new Promise((resolve) => setTimeout(resolve, 400));
    // Shot first, so a failing check has its picture.
    writeFileSync(join(dir, `${name}-${theme}-${SHELL_WINDOW.width}.png`), Buffer.from(await shell.screenshot(), 'base64'));
    await expectNothingCutInShell(shell, `${name} in ${theme}`, leftOut);
  }
}
