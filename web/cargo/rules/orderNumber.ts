const PREFIX = 'CRG-';

// "CRG-" and the number, at least three digits: CRG-001, CRG-042, CRG-1000.
export function formatCargoOrderNumber(n: number): string {
  return `${PREFIX}${String(n).padStart(3, '0')}`;
}

// The number after the largest "CRG-<digits>" number in use; other numbers do not count.
export function nextOrderNumberAfter(largest: number | null): string {
  return formatCargoOrderNumber((largest ?? 0) + 1);
}
