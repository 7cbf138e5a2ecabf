// The sum of listed debts, added in cents so the total matches the rows to the cent.
export const debtTotal = (debts: readonly { debt: number }[]): number => debts.reduce((cents, row) => cents + Math.round(row.debt * 100), 0) / 100;
