import { afterEach, describe, expect, it, vi } from 'vitest';
import { printableHtml, printPage } from './printPage';

const PAGE = '<!DOCTYPE html><html><body><pre>Чек</pre></body></html>';
const SIZE = { width: 340, height: 700 };

afterEach(() => {
  vi.useRealTimers();
  vi.restoreAllMocks();
  delete (window as { __VELMAR__?: unknown }).__VELMAR__;
});

describe('printPage', () => {
  it.each([
    ['already loaded', 'complete'],
    ['once it has loaded', 'loading'],
  ])('in the shell writes the page into a child window of the asked size, prints it %s and closes it', (_name, readyState) => {
    (window as { __VELMAR__?: unknown }).__VELMAR__ = {};
    vi.useFakeTimers();
    const written: string[] = [];
    const listeners: Array<() => void> = [];
    const child = {
      document: { open: vi.fn(), write: (html: string) => written.push(html), close: vi.fn(), readyState },
      addEventListener: (_type: string, listener: () => void) => listeners.push(listener),
      focus: vi.fn(),
      print: vi.fn(),
      close: vi.fn(),
    };
    const open = vi.spyOn(window, 'open').mockReturnValue(child as unknown as Window);
    printPage(PAGE, SIZE);
    expect(open.mock.calls[0][2]).toContain('width=340,height=700');
    expect(written).toEqual([PAGE]);
    listeners.forEach((listener) => listener());
    expect(child.print).toHaveBeenCalledTimes(1);
    expect(child.close).not.toHaveBeenCalled();
    vi.advanceTimersByTime(800);
    expect(child.close).toHaveBeenCalledTimes(1);
  });

  it.each([
    ['a browser', false],
    ['the shell with windows blocked', true],
  ])('in %s prints from a hidden frame after 500 ms and removes it', (_name, desktop) => {
    if (desktop) (window as { __VELMAR__?: unknown }).__VELMAR__ = {};
    vi.useFakeTimers();
    vi.spyOn(window, 'open').mockReturnValue(null);
    printPage(PAGE, SIZE);
    const frame = document.querySelector('iframe');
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

it('a printable page shows its title as text and carries no script (the inherited policy refuses inline ones)', () => {
  const page = printableHtml({ lang: 'ru', title: 'Накладная <№1> & "копия"', style: 'body{}', body: '<table></table>' });
  const parsed = new DOMParser().parseFromString(page, 'text/html');
  expect(parsed.title).toBe('Накладная <№1> & "копия"');
  expect(parsed.body.querySelector('table')).not.toBeNull();
  expect(parsed.querySelector('script')).toBeNull();
});
