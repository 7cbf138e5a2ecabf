import { lineTotalMinorSql } from '@/app/money';

// Per-contract figures over the contract aliased "c": what its completed deliveries' receipts hold, each line
// rounded as the receipt shows it (a receipt document deleted since adds nothing), what was paid, how many items
// it has. Rounded to cents.
export const DELIVERED_SQL = `((SELECT COALESCE(SUM(${lineTotalMinorSql('i.price', 'i.qty')}), 0) FROM supply_schedules s
  JOIN stock_operation_items i ON i.operation_id = s.operation_id
  WHERE s.contract_id = c.id AND s.status = 'completed') / 100.0)`;

export const PAID_SQL = `ROUND((SELECT COALESCE(SUM(p.amount), 0) FROM supply_payments p WHERE p.contract_id = c.id), 2)`;

export const ITEMS_COUNT_SQL = `(SELECT COUNT(*) FROM supply_contract_items it WHERE it.contract_id = c.id)`;
