// Query keys of the till. Keys that begin with a table name are refreshed when sync touches that table.
export const posKeys = {
  openSession: (businessId: string) => ['pos_session_open', businessId] as const,
  sessions: (businessId: string) => ['pos_sessions', businessId] as const,
  report: (shiftId: string) => ['pos_report', shiftId] as const,
  receiptsOfBusiness: (businessId: string) => ['pos_receipts', businessId] as const,
  receipts: (businessId: string, shiftId: string | undefined) => ['pos_receipts', businessId, shiftId ?? 'all'] as const,
  products: (businessId: string, warehouseId: string) => ['pos_products', businessId, warehouseId] as const,
  receiptDetails: () => ['pos_receipt_detail'] as const,
  receiptDetail: (receiptId: string) => ['pos_receipt_detail', receiptId] as const,
  cashiers: (businessId: string) => ['pos-cashiers', businessId] as const,
  warehouses: (businessId: string) => ['warehouses', businessId] as const,
};
