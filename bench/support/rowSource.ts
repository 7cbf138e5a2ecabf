// The row source of a seed statement: n(i) for i from 0 to count - 1, written before its INSERT.
export const upTo = (count: number) => `WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < ${count - 1})`;
