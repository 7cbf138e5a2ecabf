import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { setCurrentLocale } from '@/i18n';
import { NumberField } from './NumberField';

afterEach(cleanup);

describe('a number field of the till', () => {
  it.each([
    { name: 'a 25-digit quantity', typed: '1234567890123456789012345', quantity: true, shown: '< 1 000 000', taken: undefined },
    { name: 'a quantity finer than thousandths', typed: '0,0000001', quantity: true, shown: 'At most 3 decimal places', taken: undefined },
    { name: 'a quantity with a decimal comma', typed: '2,125', quantity: true, shown: null, taken: 2.125 },
    { name: 'a price with grouping spaces', typed: '5 000', quantity: false, shown: null, taken: 5000 },
    { name: 'a price with a no-break space and a decimal comma', typed: '12\u00a0400,50', quantity: false, shown: null, taken: 12400.5 },
    { name: 'an emptied price', typed: '', quantity: false, shown: null, taken: 0 },
    { name: 'a text price', typed: 'abc', quantity: false, shown: 'Enter a number', taken: undefined },
    { name: 'a 25-digit price', typed: '9999999999999999999999999', quantity: false, shown: '< 1 000 000 000', taken: undefined },
    { name: 'an infinite price', typed: '1e999', quantity: false, shown: 'Enter a number', taken: undefined },
  ])('$name is refused at the field, or taken', ({ typed, quantity, shown, taken }) => {
    setCurrentLocale('en');
    const onValue = vi.fn();
    render(<NumberField aria-label="field" min={0} aboveMin={quantity} quantity={quantity} value={1} onValue={onValue} />);
    fireEvent.change(screen.getByLabelText('field'), { target: { value: typed } });
    if (shown) expect(screen.getByText(shown)).toBeTruthy();
    expect(onValue.mock.calls).toEqual(taken === undefined ? [] : [[taken]]);
  });

  it.each([
    { value: 0.75, text: '0,75' },
    { value: 12400.5, text: '12\u00a0400,5' },
    { value: 0, text: '' },
  ])('shows the value $value as "$text"', ({ value, text }) => {
    render(<NumberField aria-label="field" min={0} value={value} onValue={vi.fn()} />);
    expect((screen.getByLabelText('field') as HTMLInputElement).value).toBe(text);
  });
});
