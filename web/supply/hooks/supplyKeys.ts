// Query keys of the supply screens. The drawer's families are scoped by contract, the others by business.
export const supplyKeys = {
  contracts: (businessId: string) => ['supply_contracts', businessId] as const,
  schedules: (businessId: string) => ['supply_schedules', businessId] as const,
  schedulesWindow: (businessId: string, from: string, to: string) => ['supply_schedules', businessId, from, to] as const,
  debt: (businessId: string) => ['supply_debt', businessId] as const,
  scheduleDetails: (contractId: string) => ['supply_schedules_detail', contractId] as const,
  contractPayments: (contractId: string) => ['supply_payments', contractId] as const,
  contractItems: (contractId: string) => ['supply_contract_items', contractId] as const,
  receiveItems: (contractId: string) => ['supply_contract_items_receive', contractId] as const,
};

// What a change to each table makes stale besides the keys named after it: the figures of contracts and debts
// read deliveries, payments and the receipts' lines.
export const SUPPLY_INVALIDATION = [
  {
    tables: ['supply_contracts', 'supply_contract_items', 'supply_schedules', 'supply_payments', 'stock_operations', 'stock_operation_items', 'stock_levels'],
    keys: ['supply_contracts', 'supply_schedules', 'supply_debt', 'supply_payments'],
  },
  { tables: ['supply_schedules', 'supply_contracts', 'counterparties'], keys: ['supply_schedules_detail'] },
  { tables: ['supply_contract_items', 'products', 'units'], keys: ['supply_contract_items', 'supply_contract_items_receive'] },
  { tables: ['counterparties'], keys: ['supply_contracts', 'supply_debt', 'supply_schedules'] },
] as const;
