import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { DateField } from './DateField';

afterEach(cleanup);

const field = () => screen.getByLabelText('date') as HTMLInputElement;

describe('a date field', () => {
  it('shows its ISO value as ДД.ММ.ГГГГ and takes a typed date as ISO', () => {
    const onValue = vi.fn();
    render(<DateField aria-label="date" value="2026-12-16" onValue={onValue} />);
    expect(field().value).toBe('16.12.2026');
    expect(field().type).toBe('text');
    fireEvent.change(field(), { target: { value: '1.2.2027' } });
    expect(onValue.mock.calls).toEqual([['2027-02-01']]);
  });

  it('can be emptied, keeps a half-typed date without a value and puts the value back when left unreadable', () => {
    const onValue = vi.fn();
    render(<DateField aria-label="date" value="2026-12-16" onValue={onValue} />);
    fireEvent.change(field(), { target: { value: '' } });
    expect(onValue.mock.calls).toEqual([['']]);
    fireEvent.change(field(), { target: { value: '31.04.2026' } });
    expect(onValue.mock.calls).toHaveLength(1);
    expect(field().getAttribute('aria-invalid')).toBe('true');
    fireEvent.blur(field());
    expect(field().value).toBe('16.12.2026');
  });

  it('with a time reads ДД.ММ.ГГГГ ЧЧ:ММ', () => {
    const onValue = vi.fn();
    render(<DateField aria-label="date" withTime value="2026-12-16T09:05" onValue={onValue} />);
    expect(field().value).toBe('16.12.2026 09:05');
    fireEvent.change(field(), { target: { value: '17.12.2026 18:30' } });
    expect(onValue.mock.calls).toEqual([['2026-12-17T18:30']]);
  });
});
