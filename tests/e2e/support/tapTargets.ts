// Controls a finger taps that are shorter than it needs: every button, link and tab the page shows (hidden ones
// and screen-reader-only ones left out), with its height.
import type { Page } from 'playwright-core';

export const FINGER_PX = 40;

export interface ShortTarget {
  control: string;
  height: number;
}

// Runs in the page, so it refers to nothing outside itself.
export function findShortTargets(least: number): ShortTarget[] {
  const short: ShortTarget[] = [];
  for (const element of Array.from(document.querySelectorAll<HTMLElement>('button, a[href], [role="tab"]'))) {
    if (!element.checkVisibility({ checkOpacity: true, checkVisibilityCSS: true })) continue;
    const box = element.getBoundingClientRect();
    // Kept for screen readers only (sr-only is 1 px square).
    if (box.width <= 1 || box.height <= 1) continue;
    if (box.height + 0.5 >= least) continue;
    const name = element.getAttribute('aria-label') || element.textContent?.trim() || element.getAttribute('data-testid') || element.tagName.toLowerCase();
    short.push({ control: `${element.tagName.toLowerCase()} "${name.slice(0, 40)}"`, height: Math.round(box.height) });
  }
  return short;
}

export function shortTapTargets(page: Page): Promise<ShortTarget[]> {
  return page.evaluate(findShortTargets, FINGER_PX);
}
