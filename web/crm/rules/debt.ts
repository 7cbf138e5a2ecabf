// What a client owes: purchases less payments, in cents so decimals subtract exactly.
const cents = (amount: number) => Math.round(amount * 100);

export function clientDebt(totalPurchases: number, totalPaid: number): number {
  return (cents(totalPurchases) - cents(totalPaid)) / 100;
}

// What the clients owe together; a client who paid ahead lowers nobody's debt.
export function totalDebt(debts: readonly number[]): number {
  return debts.reduce((sum, debt) => sum + Math.max(0, cents(debt)), 0) / 100;
}
