import { cleanup, render } from '@testing-library/react';
import { afterEach, describe, expect, it } from 'vitest';
import type { AbcRow } from '../types';
import { AbcReport } from './AbcReport';

afterEach(cleanup);

const rows = (count: number): AbcRow[] =>
  Array.from({ length: count }, (_, i) => ({ id: `p${i}`, name: `Product ${i}`, sku: `SKU-${i}`, revenue: count - i, share: 1, cumShare: i + 1, class: i < 10 ? 'A' : 'C' }));

const texts = { product: 'Product', sku: 'SKU', klass: 'Class', revenue: 'Revenue', share: 'Share', cumulativeShare: 'Cumulative', products: 'products', revenueShare: 'of revenue', empty: 'Empty', exportTitle: 'ABC' };

describe('the ABC report as cards', () => {
  it.each([
    [20, false],
    [10_000, true],
  ])('with %i products renders only the cards in view when long (%s)', (count, virtual) => {
    const { container } = render(<AbcReport texts={texts} viewMode="grid" rows={rows(count)} loading={false} money={String} percent={String} />);
    expect(container.querySelector('[data-virtual]') !== null).toBe(virtual);
    const cards = container.querySelectorAll('[data-abc-card]').length;
    if (virtual) expect(cards).toBeLessThan(100);
    else expect(cards).toBe(count);
  });
});
