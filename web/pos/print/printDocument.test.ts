import { afterEach, describe, expect, it, vi } from 'vitest';
import { printPage } from './printDocument';

const PAGE = '<!DOCTYPE html><html><body><pre>Чек</pre></body></html>';

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
  delete (window as { __VELMAR__?: unknown }).__VELMAR__;
});

describe('printPage', () => {
  it('in the shell writes the page into a child window that prints itself', () => {
    (window as { __VELMAR__?: unknown }).__VELMAR__ = {};
    const written: string[] = [];
    const child = { document: { open: vi.fn(), write: (html: string) => written.push(html), close: vi.fn() } };
    const open = vi.spyOn(window, 'open').mockReturnValue(child as unknown as Window);
    printPage(PAGE, 600);
    expect(open).toHaveBeenCalledWith('', '_blank', 'width=340,height=600,toolbar=0,menubar=0');
    expect(written).toEqual([PAGE]);
    expect(child.document.close).toHaveBeenCalled();
  });

  it.each([
    ['a browser', false],
    ['the shell with windows blocked', true],
  ])('in %s prints from a hidden frame after 500 ms and removes it', (_name, desktop) => {
    if (desktop) (window as { __VELMAR__?: unknown }).__VELMAR__ = {};
    vi.useFakeTimers();
    vi.spyOn(window, 'open').mockReturnValue(null);
    printPage(PAGE, 700);
    const frame = document.querySelector('iframe');
    expect(frame?.getAttribute('style')).toBe('position:fixed;top:-9999px;left:-9999px;width:340px;height:700px;');
    expect(frame?.contentDocument?.querySelector('pre')?.textContent).toBe('Чек');
    const print = vi.fn();
    Object.defineProperty(frame!.contentWindow!, 'print', { value: print });
    vi.advanceTimersByTime(499);
    expect(print).not.toHaveBeenCalled();
    vi.advanceTimersByTime(1);
    expect(print).toHaveBeenCalledTimes(1);
    expect(document.querySelector('iframe')).toBeNull();
  });
});
