import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { useState } from 'react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { parseTypedNumber, setCurrentLocale } from '@/i18n';
import { NumberField } from './NumberField';
import { NumberValueField } from './NumberValueField';

afterEach(cleanup);
beforeEach(() => setCurrentLocale('en'));

const field = () => screen.getByLabelText('field') as HTMLInputElement;
// The problem as read, its no-break group spaces as plain ones.
const shownProblem = () => document.querySelector('[id$="-error"]')?.textContent?.replace(/\u00a0/g, ' ') ?? null;

// A form that keeps the field's text, as the features' forms do.
function TextForm({ initial = '', quantity = false }: { initial?: string; quantity?: boolean }) {
  const [text, setText] = useState(initial);
  return (
    <>
      <NumberField id="f" aria-label="field" min={0} quantity={quantity} value={text} onText={setText} />
      <output data-testid="read">{String(parseTypedNumber(text))}</output>
    </>
  );
}

describe('the number field', () => {
  it.each([
    { typed: '5 000', read: 5000, problem: null },
    { typed: '5\u00a0000', read: 5000, problem: null },
    { typed: '12\u202f400,50', read: 12400.5, problem: null },
    { typed: '1,5', read: 1.5, problem: null },
    { typed: '', read: null, problem: null },
    { typed: 'abc', read: Number.NaN, problem: 'Enter a number' },
    { typed: '1e400', read: Number.NaN, problem: 'Enter a number' },
    { typed: '-5', read: -5, problem: 'Enter a number of at least 0' },
    { typed: '-0', read: -0, problem: null },
    { typed: '9999999999999999999999999', read: 1e25, problem: '< 1 000 000 000' },
  ])('keeps "$typed" as typed, reads it as $read and shows $problem', ({ typed, read, problem }) => {
    render(<TextForm initial="7" />);
    fireEvent.change(field(), { target: { value: typed } });
    expect(field().value).toBe(typed);
    expect(field().type).toBe('text');
    expect(screen.getByTestId('read').textContent).toBe(String(read));
    expect(shownProblem()).toBe(problem);
    expect(field().getAttribute('aria-invalid')).toBe(problem ? 'true' : null);
  });

  it.each([
    { typed: '2,125', problem: null },
    { typed: '0,0000001', problem: 'At most 3 decimal places' },
    { typed: '1234567890', problem: '< 1 000 000' },
  ])('as a quantity shows $problem for "$typed"', ({ typed, problem }) => {
    render(<TextForm quantity />);
    fireEvent.change(field(), { target: { value: typed } });
    expect(shownProblem()).toBe(problem);
  });

  it("a form's own error wins over the field's", () => {
    render(<NumberField id="f" aria-label="field" value="abc" onText={vi.fn()} error="Required" />);
    expect(shownProblem()).toBe('Required');
  });
});

// A parent holding a number, as the till's cart and the product form do.
function ValueForm({ initial, onValue }: { initial: number; onValue: (value: number) => void }) {
  const [value, setValue] = useState(initial);
  return (
    <NumberValueField
      id="f"
      aria-label="field"
      min={0}
      value={value}
      onValue={(next) => {
        setValue(next);
        onValue(next);
      }}
    />
  );
}

describe('the number field over a number', () => {
  it.each([
    { name: 'grouping spaces', typed: ['5 000'], shown: '5 000', taken: [5000] },
    { name: 'a no-break space', typed: ['5\u00a0000'], shown: '5\u00a0000', taken: [5000] },
    { name: 'a decimal comma', typed: ['1,5'], shown: '1,5', taken: [1.5] },
    { name: 'emptied', typed: [''], shown: '', taken: [0] },
    { name: 'emptied and typed again (never "0320")', typed: ['32', '3', '', '3', '32', '320'], shown: '320', taken: [32, 3, 0, 3, 32, 320] },
    { name: 'a text', typed: ['abc'], shown: 'abc', taken: [] },
    { name: 'an infinity', typed: ['1e400'], shown: '1e400', taken: [] },
  ])('$name: shows "$shown" and takes $taken', ({ typed, shown, taken }) => {
    const onValue = vi.fn();
    render(<ValueForm initial={320} onValue={onValue} />);
    for (const text of typed) fireEvent.change(field(), { target: { value: text } });
    expect(field().value).toBe(shown);
    expect(onValue.mock.calls).toEqual(taken.map((value) => [value]));
  });

  it('puts the last good value back when left with a text that is no number', () => {
    render(<ValueForm initial={12400.5} onValue={vi.fn()} />);
    expect(field().value).toBe('12\u00a0400,5');
    fireEvent.change(field(), { target: { value: '12 4o0' } });
    expect(shownProblem()).toBe('Enter a number');
    fireEvent.blur(field());
    expect(field().value).toBe('12\u00a0400,5');
    expect(shownProblem()).toBeNull();
  });

  it('where a number is optional, emptied is null and 0 stays a number', () => {
    const onValue = vi.fn();
    render(<NumberValueField aria-label="field" nullWhenEmpty value={null} onValue={onValue} />);
    expect(field().value).toBe('');
    for (const text of ['0', '', '1 000']) fireEvent.change(field(), { target: { value: text } });
    expect(onValue.mock.calls).toEqual([[0], [null], [1000]]);
  });

  it.each([
    { value: 0.75, text: '0,75' },
    { value: 12400.5, text: '12\u00a0400,5' },
    { value: 0, text: '' },
  ])('shows the value $value as "$text"', ({ value, text }) => {
    render(<NumberValueField aria-label="field" min={0} value={value} onValue={vi.fn()} />);
    expect(field().value).toBe(text);
  });
});
