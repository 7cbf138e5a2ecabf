import { keyColumnsOf } from '../compositeId';

// How each synced table's rows belong to a business: its own business_id, or through its parent.
const SCOPE_THROUGH_PARENT: Readonly<Record<string, string>> = {
  custom_attribute_groups: 'FROM custom_attribute_groups t WHERE t.model_id = ?',
  custom_attributes: 'FROM custom_attributes t JOIN custom_attribute_groups g ON g.id = t.group_id WHERE g.model_id = ?',
  stock_levels: 'FROM stock_levels t JOIN products p ON p.id = t.product_id WHERE p.business_id = ?',
  stock_operation_items: 'FROM stock_operation_items t JOIN stock_operations o ON o.id = t.operation_id WHERE o.business_id = ?',
  inventory_lines: 'FROM inventory_lines t JOIN inventory_sessions s ON s.id = t.session_id WHERE s.business_id = ?',
  supply_contract_items: 'FROM supply_contract_items t JOIN supply_contracts c ON c.id = t.contract_id WHERE c.business_id = ?',
  supply_schedules: 'FROM supply_schedules t JOIN supply_contracts c ON c.id = t.contract_id WHERE c.business_id = ?',
  supply_payments: 'FROM supply_payments t JOIN supply_contracts c ON c.id = t.contract_id WHERE c.business_id = ?',
  pos_receipt_items: 'FROM pos_receipt_items t JOIN pos_receipts r ON r.id = t.receipt_id WHERE r.business_id = ?',
};

// SELECT of the key columns of the table's rows that belong to one business (one "?" for its id).
export function selectBusinessKeys(table: string): string {
  const keys = keyColumnsOf(table)
    .map((key) => `t.${key}`)
    .join(', ');
  return `SELECT ${keys} ${SCOPE_THROUGH_PARENT[table] ?? `FROM ${table} t WHERE t.business_id = ?`}`;
}
