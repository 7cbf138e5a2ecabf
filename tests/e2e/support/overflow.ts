// What a user would see cut: the page wider than the window, or an element whose text runs past its own box
// where the box clips it (overflow other than visible). Elements cut on purpose carry `data-clamped`, and
// scrolling strips (overflow-x auto with their own scroll bar) are left alone.
import type { Page } from 'playwright-core';
import { expect } from 'vitest';

export interface CutText {
  text: string;
  tag: string;
}

// Runs in the page, so it refers to nothing outside itself.
export function findCutTexts(): { pageWiderThanWindow: boolean; cut: CutText[] } {
  const cut: { text: string; tag: string }[] = [];
  for (const element of Array.from(document.querySelectorAll<HTMLElement>('body *'))) {
    if (element.closest('[data-clamped]') || !element.textContent?.trim()) continue;
    const style = getComputedStyle(element);
    // Hidden from sight and kept for screen readers (sr-only): nothing a user sees is cut.
    if (style.display === 'none' || style.visibility === 'hidden' || style.clipPath === 'inset(50%)') continue;
    const clipsX = style.overflowX === 'hidden' || style.overflowX === 'clip' || style.textOverflow === 'ellipsis';
    const clipsY = style.overflowY === 'hidden' || style.overflowY === 'clip';
    const hasOwnText = Array.from(element.childNodes).some((node) => node.nodeType === Node.TEXT_NODE && node.textContent?.trim());
    if (!hasOwnText) continue;
    if ((clipsX && element.scrollWidth > element.clientWidth + 1) || (clipsY && element.scrollHeight > element.clientHeight + 1)) {
      cut.push({ text: element.textContent.trim().slice(0, 80), tag: element.tagName.toLowerCase() });
    }
  }
  return { pageWiderThanWindow: document.documentElement.scrollWidth > window.innerWidth + 1, cut };
}

export async function cutTexts(page: Page): Promise<{ pageWiderThanWindow: boolean; cut: CutText[] }> {
  return page.evaluate(findCutTexts);
}

// The same check as a script for WebDriver's execute in the shell.
export const CUT_TEXTS_SCRIPT = `return (${findCutTexts.toString()})()`;

export async function expectNothingCut(page: Page, where: string): Promise<void> {
  expect(await cutTexts(page), where).toEqual({ pageWiderThanWindow: false, cut: [] });
}
