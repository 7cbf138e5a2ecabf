// SQL pieces every finance figure shares. Sales are the lines of "out" documents at their own price, costed at
// the product's current purchase price; a document's day is the UTC day of its operation time, or of its
// creation when it has none.
export const OPERATION_DAY = 'date(COALESCE(o.operated_at, o.created_at))';

// Lines of the business's "out" documents, each with its product; binds the business id.
export const SALES_LINES = `stock_operation_items oi
  JOIN stock_operations o ON o.id = oi.operation_id
  JOIN products p ON p.id = oi.product_id
  WHERE o.business_id = ? AND o.type = 'out'`;

// Binds the first and the last day of the period, both included.
export const IN_PERIOD = `${OPERATION_DAY} BETWEEN ? AND ?`;

export const REVENUE = 'COALESCE(SUM(oi.qty * oi.price), 0)';
export const COGS = 'COALESCE(SUM(oi.qty * p.purchase_price), 0)';

// Per client: all-time purchases and all-time payments; binds the business id twice.
export const CLIENT_BALANCES = `purchases AS (
    SELECT o.counterparty_id AS client_id, SUM(oi.qty * oi.price) AS total
    FROM stock_operation_items oi JOIN stock_operations o ON o.id = oi.operation_id
    WHERE o.business_id = ? AND o.type = 'out' AND o.counterparty_id IS NOT NULL
    GROUP BY o.counterparty_id
  ),
  payments AS (
    SELECT client_id, SUM(amount) AS total FROM client_payments WHERE business_id = ? GROUP BY client_id
  )`;
