// Screenshots of one view in the light and the dark theme, switched in place (no reload), into
// test-artifacts/<feature>/<name>-<theme>-<width>.png. Needs the source server's module loader.
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import type { Page } from 'playwright-core';
import { artifactDir } from './browser';

declare const load: (path: string) => Promise<any>; // eslint-disable-line @typescript-eslint/no-explicit-any

export function screenshotDir(feature: string): string {
  const dir = join(artifactDir(), feature);
  mkdirSync(dir, { recursive: true });
  return dir;
}

export async function shootThemes(page: Page, dir: string, name: string): Promise<void> {
  const width = page.viewportSize()?.width ?? 0;
  await page.evaluate(() => document.fonts.ready);
  // Toasts of the steps before would cover the view.
  await page.evaluate(async () => (await load('/app/ui/toast.ts')).useToastStore.setState({ toasts: [] }));
  for (const theme of ['clean', 'dark']) {
    await page.evaluate(async (name) => (await load('/app/stores/useUiStore.ts')).useUiStore.getState().setTheme(name), theme);
    // The theme's colours ease in.
    await page.waitForTimeout(300);
    await page.screenshot({ path: join(dir, `${name}-${theme}-${width}.png`) });
  }
}
