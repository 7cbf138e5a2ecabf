import { act, cleanup, render } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useScannerInput } from './useScannerInput';

function Listener({ onScan }: { onScan: (code: string) => void }) {
  useScannerInput(onScan);
  return (
    <div>
      <input data-testid="field" />
      <button data-testid="button">press</button>
    </div>
  );
}

type Step = string | { wait: number };

function type(target: Element, steps: Step[]): KeyboardEvent[] {
  const events: KeyboardEvent[] = [];
  for (const step of steps) {
    if (typeof step !== 'string') {
      act(() => vi.advanceTimersByTime(step.wait));
      continue;
    }
    const event = new KeyboardEvent('keydown', { key: step, bubbles: true, cancelable: true });
    target.dispatchEvent(event);
    events.push(event);
  }
  return events;
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe('useScannerInput', () => {
  it.each<[string, Step[], string[]]>([
    ['two characters are too short', ['1', '2', 'Enter'], []],
    ['three characters make a code', ['1', '2', '3', 'Enter'], ['123']],
    ['modifier keys are ignored', ['1', 'Shift', '2', 'ArrowLeft', '3', 'Enter'], ['123']],
    ['a slow key drops what came before', ['1', { wait: 401 }, '2', '3', '4', 'Enter'], ['234']],
    ['a quick pace keeps the buffer', ['1', { wait: 300 }, '2', { wait: 300 }, '3', 'Enter'], ['123']],
  ])('%s', (_name, steps, codes) => {
    const onScan = vi.fn();
    const view = render(<Listener onScan={onScan} />);
    type(view.getByTestId('button'), steps);
    expect(onScan.mock.calls.map(([code]) => code)).toEqual(codes);
  });

  it('keys typed into a text field are never captured', () => {
    const onScan = vi.fn();
    const view = render(<Listener onScan={onScan} />);
    type(view.getByTestId('field'), ['1', '2', '3', 'Enter']);
    expect(onScan).not.toHaveBeenCalled();
  });

  it('cancels the Enter key only when it delivered a code', () => {
    const onScan = vi.fn();
    const view = render(<Listener onScan={onScan} />);
    const button = view.getByTestId('button');
    const [shortEnter] = type(button, ['1', 'Enter']).slice(-1);
    expect(shortEnter.defaultPrevented).toBe(false);
    const [scanEnter] = type(button, ['4', '5', '6', 'Enter']).slice(-1);
    expect(scanEnter.defaultPrevented).toBe(true);
  });

  it('stops listening once unmounted', () => {
    const onScan = vi.fn();
    const view = render(<Listener onScan={onScan} />);
    const button = view.getByTestId('button');
    view.unmount();
    document.body.appendChild(button);
    type(button, ['1', '2', '3', 'Enter']);
    expect(onScan).not.toHaveBeenCalled();
  });
});
