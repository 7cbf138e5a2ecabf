import { act, cleanup, fireEvent, render, renderHook, screen } from '@testing-library/react';
import { MemoryRouter, useLocation } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useGlobalShortcuts } from './globalShortcuts';
import { useShortcuts, type Shortcut } from '@/app/screenKit/useShortcuts';
import { useShortcutsDialog } from './useShortcutsDialog';

type Step = string | number | { key: string; code?: string; ctrl?: boolean; in?: 'input' | 'textarea' | 'editable' };

let field: Record<string, HTMLElement>;

beforeEach(() => {
  vi.useFakeTimers();
  const input = document.createElement('input');
  const textarea = document.createElement('textarea');
  const editable = document.createElement('div');
  editable.setAttribute('contenteditable', 'true');
  document.body.append(input, textarea, editable);
  field = { input, textarea, editable };
});

afterEach(() => {
  cleanup();
  vi.useRealTimers();
  document.body.innerHTML = '';
});

// A number waits that many milliseconds; a text or object is a key press.
function play(steps: Step[]): void {
  for (const step of steps) {
    if (typeof step === 'number') {
      act(() => vi.advanceTimersByTime(step));
      continue;
    }
    const press = typeof step === 'string' ? { key: step } : step;
    const target = press.in ? field[press.in] : document.body;
    act(() => void fireEvent.keyDown(target, { key: press.key, code: press.code, ctrlKey: press.ctrl ?? false }));
  }
}

function setup(extra: Partial<Shortcut>[] = []) {
  const calls: string[] = [];
  const list: Shortcut[] = [
    { key: 'g+d', handler: () => calls.push('dashboard') },
    { key: 'g+p', handler: () => calls.push('products') },
    ...extra.map((s) => ({ key: s.key!, allowInInput: s.allowInInput, handler: () => calls.push(s.key!) })),
  ];
  renderHook(() => useShortcuts(list));
  return calls;
}

describe('useShortcuts', () => {
  it.each<[string, Step[], string[]]>([
    ['"g" then "d" within the window', ['g', 1400, 'd'], ['dashboard']],
    ['upper-case keys', ['G', 'P'], ['products']],
    ['"g", 1600 ms, then "d"', ['g', 1600, 'd'], []],
    ['"g" then an unknown key, then "d"', ['g', 'x', 'd'], []],
    ['Ctrl+G then "d"', [{ key: 'g', ctrl: true }, 'd'], []],
    ['"g", Ctrl+D', ['g', { key: 'd', ctrl: true }, 'd'], []],
    ['"g" typed in a text field', [{ key: 'g', in: 'input' }, 'd'], []],
    ['a second key in a text field', ['g', { key: 'd', in: 'textarea' }], []],
    ['"g" in an editable element', [{ key: 'g', in: 'editable' }, 'd'], []],
    ['two sequences in a row', ['g', 'd', 'g', 'p'], ['dashboard', 'products']],
    ['"g" then "d" on a Cyrillic layout', [{ key: 'п', code: 'KeyG' }, { key: 'в', code: 'KeyD' }], ['dashboard']],
    ['a Cyrillic letter without a letter key', [{ key: 'п' }, { key: 'в' }], []],
  ])('%s', (_name, steps, expected) => {
    const calls = setup();
    play(steps);
    expect(calls).toEqual(expected);
  });

  it.each<[string, Partial<Shortcut>, Step[], string[]]>([
    ['a single key outside fields', { key: 'n' }, ['n'], ['n']],
    ['a single key in a field without allowInInput', { key: 'n' }, [{ key: 'n', in: 'input' }], []],
    ['a single key in a field with allowInInput', { key: 'n', allowInInput: true }, [{ key: 'n', in: 'input' }], ['n']],
    ['a single key held with Ctrl', { key: 'n' }, [{ key: 'n', ctrl: true }], []],
    ['a single "g" winning over the sequences', { key: 'g' }, ['g', 'd'], ['g']],
  ])('%s', (_name, extra, steps, expected) => {
    const calls = setup([extra]);
    play(steps);
    expect(calls).toEqual(expected);
  });

  it('cancels the default action of the keys it uses only', () => {
    setup();
    const first = new KeyboardEvent('keydown', { key: 'g', cancelable: true, bubbles: true });
    const second = new KeyboardEvent('keydown', { key: 'd', cancelable: true, bubbles: true });
    const other = new KeyboardEvent('keydown', { key: 'z', cancelable: true, bubbles: true });
    act(() => void [first, second, other].forEach((e) => document.body.dispatchEvent(e)));
    expect([first.defaultPrevented, second.defaultPrevented, other.defaultPrevented]).toEqual([true, true, false]);
  });

  it('always runs the handler of the latest render', () => {
    const seen: number[] = [];
    const { rerender } = renderHook(({ n }) => useShortcuts([{ key: 'n', handler: () => seen.push(n) }]), { initialProps: { n: 1 } });
    rerender({ n: 2 });
    play(['n']);
    expect(seen).toEqual([2]);
  });

  it('forgets a pending key on unmount', () => {
    const calls: string[] = [];
    const first = renderHook(() => useShortcuts([{ key: 'g+d', handler: () => calls.push('a') }]));
    play(['g']);
    first.unmount();
    renderHook(() => useShortcuts([{ key: 'g+d', handler: () => calls.push('b') }]));
    play(['d']);
    expect(calls).toEqual([]);
  });
});

describe('global sequences', () => {
  function Where() {
    return <output data-testid="path">{useLocation().pathname}</output>;
  }
  function Layout() {
    useGlobalShortcuts();
    return <Where />;
  }

  it.each([
    ['d', '/'],
    ['s', '/stock'],
    ['l', '/crm'],
    ['g', '/cargo'],
    ['t', '/supplier'],
    [',', '/settings'],
  ])('"g" then "%s" opens %s', (second, path) => {
    render(
      <MemoryRouter initialEntries={['/reports']}>
        <Layout />
      </MemoryRouter>,
    );
    play(['g', second]);
    expect(screen.getByTestId('path').textContent).toBe(path);
  });
});

describe('useShortcutsDialog', () => {
  it('toggles on "?" outside fields only', () => {
    const { result } = renderHook(() => useShortcutsDialog());
    play([{ key: '?', in: 'input' }]);
    expect(result.current.open).toBe(false);
    play(['?']);
    expect(result.current.open).toBe(true);
    play([{ key: '?', ctrl: true }]);
    expect(result.current.open).toBe(true);
    play(['?']);
    expect(result.current.open).toBe(false);
  });
});
