// Gross profit as a share of revenue, in percent (12.5 is 12.5 %); 0 without revenue.
export const marginPct = (grossProfit: number, revenue: number): number => (revenue > 0 ? (grossProfit / revenue) * 100 : 0);
