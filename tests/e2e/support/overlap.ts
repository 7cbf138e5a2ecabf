// Texts and controls of one row that a user would see drawn over each other: inside every element the selector
// finds (a form, a list item, a dialog), each line of text and each form control's box against every other,
// where neither holds the other. Text laid on a control on purpose (an absolutely placed addon) is left out, and
// a box counts only as far as its clipping ancestors show it.
import type { Page } from 'playwright-core';
import { expect } from 'vitest';

export const FORM_ROWS = 'form, li, [role="dialog"]';

export interface Overlap {
  row: string;
  first: string;
  second: string;
}

// Runs in the page, so it refers to nothing outside itself.
export function findOverlaps(rowSelector: string): Overlap[] {
  // A few pixels of touching lines (a tight line height) are not an overlap.
  const SLACK = 2;
  interface Box {
    left: number;
    top: number;
    right: number;
    bottom: number;
  }
  interface Piece {
    box: Box;
    owner: Element;
    name: string;
    control: boolean;
    onTop: boolean;
  }
  const seen = (element: Element) => element.checkVisibility({ checkOpacity: true, checkVisibilityCSS: true });
  const visiblePart = (element: Element, rect: DOMRect): Box | null => {
    let box: Box = { left: rect.left, top: rect.top, right: rect.right, bottom: rect.bottom };
    for (let up = element.parentElement; up; up = up.parentElement) {
      const style = getComputedStyle(up);
      if (style.overflowX === 'visible' && style.overflowY === 'visible') continue;
      const clip = up.getBoundingClientRect();
      box = { left: Math.max(box.left, clip.left), top: Math.max(box.top, clip.top), right: Math.min(box.right, clip.right), bottom: Math.min(box.bottom, clip.bottom) };
    }
    return box.right - box.left > 1 && box.bottom - box.top > 1 ? box : null;
  };
  const placedOnTop = (element: Element, row: Element) => {
    for (let up: Element | null = element; up && up !== row; up = up.parentElement) {
      if (getComputedStyle(up).position === 'absolute') return true;
    }
    return false;
  };
  const piecesOf = (row: Element): Piece[] => {
    const pieces: Piece[] = [];
    const walker = document.createTreeWalker(row, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      const owner = node.parentElement;
      if (!owner || !node.textContent?.trim() || !seen(owner) || getComputedStyle(owner).clipPath === 'inset(50%)') continue;
      const range = document.createRange();
      range.selectNodeContents(node);
      for (const rect of Array.from(range.getClientRects())) {
        const box = visiblePart(owner, rect);
        if (box) pieces.push({ box, owner, name: `"${node.textContent.trim().slice(0, 40)}"`, control: false, onTop: placedOnTop(owner, row) });
      }
    }
    for (const control of Array.from(row.querySelectorAll('input, select, textarea, button, [role="combobox"]'))) {
      if (!seen(control)) continue;
      const box = visiblePart(control, control.getBoundingClientRect());
      const name = control.getAttribute('aria-label') || control.id || control.textContent?.trim() || control.tagName.toLowerCase();
      if (box) pieces.push({ box, owner: control, name: `${control.tagName.toLowerCase()} "${name.slice(0, 40)}"`, control: true, onTop: false });
    }
    return pieces;
  };
  const cross = (a: Box, b: Box) => Math.min(a.right, b.right) - Math.max(a.left, b.left) > SLACK && Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > SLACK;
  const overlaps: Overlap[] = [];
  const rows = Array.from(document.querySelectorAll(rowSelector)).filter(seen);
  for (const row of rows) {
    // A row inside another is checked as part of the outer one.
    if (rows.some((outer) => outer !== row && outer.contains(row))) continue;
    const pieces = piecesOf(row);
    for (let i = 0; i < pieces.length; i++) {
      for (let j = i + 1; j < pieces.length; j++) {
        const [a, b] = [pieces[i]!, pieces[j]!];
        if (a.owner === b.owner || a.owner.contains(b.owner) || b.owner.contains(a.owner)) continue;
        if (a.control !== b.control && (a.onTop || b.onTop)) continue;
        if (!cross(a.box, b.box)) continue;
        const rowName = row.getAttribute('data-testid') || row.getAttribute('aria-label') || row.tagName.toLowerCase();
        overlaps.push({ row: rowName, first: a.name, second: b.name });
      }
    }
  }
  return overlaps;
}

export async function expectNothingOverlaps(page: Page, where: string, rowSelector = FORM_ROWS): Promise<void> {
  expect(await page.evaluate(findOverlaps, rowSelector), where).toEqual([]);
}
