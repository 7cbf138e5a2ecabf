import { subtractMoney, sumMoney } from '@/app/money';

// What a client owes: purchases less payments, exact to the cent.
export function clientDebt(totalPurchases: number, totalPaid: number): number {
  return subtractMoney(totalPurchases, totalPaid);
}

// What the clients owe together; a client who paid ahead lowers nobody's debt.
export function totalDebt(debts: readonly number[]): number {
  return sumMoney(debts.map((debt) => Math.max(0, debt)));
}
