// Records of supply contracts: contracts with the business's clients, their items, planned deliveries,
// payments received and the debt per contract.
export type SupplyContractStatus = 'active' | 'paused' | 'ended';
export type SupplyScheduleStatus = 'planned' | 'completed' | 'cancelled';

export const SUPPLY_CONTRACT_STATUSES: readonly SupplyContractStatus[] = ['active', 'paused', 'ended'];
export const SUPPLY_SCHEDULE_STATUSES: readonly SupplyScheduleStatus[] = ['planned', 'completed', 'cancelled'];

export interface SupplyContract {
  id: string;
  businessId: string;
  counterpartyId: string;
  name: string;
  status: SupplyContractStatus;
  paymentTermsDays: number;
  note: string | null;
  createdAt: string;
  updatedAt: string;
}

export interface SupplyContractSummary extends SupplyContract {
  counterpartyName: string;
  itemsCount: number;
  totalPaid: number;
  totalDelivered: number;
  // Delivered less paid, negative when overpaid.
  debt: number;
}

export type NewSupplyContract = Pick<SupplyContract, 'businessId' | 'counterpartyId' | 'name' | 'status' | 'paymentTermsDays' | 'note'>;

export type SupplyContractPatch = Partial<Pick<SupplyContract, 'name' | 'status' | 'counterpartyId' | 'paymentTermsDays' | 'note'>>;

export interface SupplyContractItem {
  id: string;
  contractId: string;
  productId: string;
  agreedPrice: number;
  minQty: number;
  productName: string;
  sku: string;
  unitShortName: string | null;
}

export interface SupplyContractItemInput {
  productId: string;
  agreedPrice: number;
  minQty: number;
}

export interface SupplySchedule {
  id: string;
  contractId: string;
  plannedDate: string;
  status: SupplyScheduleStatus;
  note: string | null;
  operationId: string | null;
  createdAt: string;
  updatedAt: string;
  contractName: string;
  counterpartyName: string;
  counterpartyId: string;
}

export interface SupplyScheduleFilters {
  contractId?: string;
  status?: SupplyScheduleStatus;
  fromDate?: string;
  toDate?: string;
}

export interface NewSupplySchedule {
  contractId: string;
  plannedDate: string;
  note: string | null;
}

export interface SupplyPayment {
  id: string;
  contractId: string;
  amount: number;
  paidAt: string;
  note: string | null;
  createdAt: string;
}

export interface NewSupplyPayment {
  contractId: string;
  amount: number;
  paidAt: string;
  note: string | null;
}

export interface SupplyReceiveLine {
  productId: string;
  qty: number;
  price: number;
  batchNumber?: string | null;
  expiresAt?: string | null;
}

export interface SupplyReceiveInput {
  businessId: string;
  scheduleId: string;
  warehouseId: string;
  note: string | null;
  items: SupplyReceiveLine[];
}

export interface SupplyDebtRow {
  contractId: string;
  contractName: string;
  counterpartyId: string;
  counterpartyName: string;
  totalDelivered: number;
  totalPaid: number;
  debt: number;
  overdueCount: number;
}
