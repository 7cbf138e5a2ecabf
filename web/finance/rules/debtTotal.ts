import { sumMoney } from '@/app/money';

// The sum of listed debts, exact to the cent.
export const debtTotal = (debts: readonly { debt: number }[]): number => sumMoney(debts.map((row) => row.debt));
