// Records of the billiard club as the screens and the dashboard use them.
export type BilliardTableType = 'standard' | 'pool' | 'snooker' | 'russian' | 'carom' | 'vip';
export type BilliardTableStatus = 'idle' | 'playing' | 'reserved' | 'maintenance';
export type BilliardLightDriver = 'http_relay' | 'tuya' | 'mqtt';
export type BilliardPaymentMethod = 'cash' | 'card' | 'account';
export type BilliardReservationStatus = 'pending' | 'confirmed' | 'arrived' | 'cancelled';

export interface BilliardSession {
  id: string;
  businessId: string;
  tableId: string;
  tariffId: string | null;
  startedAt: string;
  endedAt: string | null;
  durationMinutes: number | null;
  ratePerHour: number;
  scheduledEndAt: string | null;
  isUnlimited: boolean;
  amount: number | null;
  paymentMethod: string | null;
  counterpartyId: string | null;
  note: string | null;
  financeTransactionId: string | null;
  createdAt: string;
  updatedAt: string;
}

export interface BilliardTable {
  id: string;
  businessId: string;
  name: string;
  type: string;
  status: string;
  lightIsOn: boolean;
  lightDriver: BilliardLightDriver | null;
  lightConfig: string | null;
  sortOrder: number;
  isActive: boolean;
  createdAt: string;
  updatedAt: string;
  // The open session (the earliest, should sync have brought two).
  activeSession?: BilliardSession;
}

export interface BilliardTariff {
  id: string;
  businessId: string;
  name: string;
  durationMinutes: number;
  price: number;
  sortOrder: number;
  createdAt: string;
  updatedAt: string;
}

export interface BilliardReservation {
  id: string;
  businessId: string;
  tableId: string;
  tableName?: string;
  clientName: string;
  clientPhone: string | null;
  reservedFrom: string;
  reservedUntil: string;
  tariffId: string | null;
  status: string;
  note: string | null;
  createdAt: string;
  updatedAt: string;
}

export interface BilliardDashboardStats {
  activeTables: number;
  todayRevenue: number;
  upcomingReservations: number;
}

export interface BilliardDailyStat {
  date: string;
  sessions: number;
  revenue: number;
}

export interface BilliardTableStat {
  tableName: string;
  sessions: number;
  revenue: number;
  avgMinutes: number;
}

export interface NewBilliardTable {
  businessId: string;
  name: string;
  type: string;
  sortOrder?: number;
}

export interface BilliardTablePatch {
  name?: string;
  type?: string;
  status?: string;
  lightIsOn?: boolean;
  lightDriver?: BilliardLightDriver | null;
  lightConfig?: string | null;
  sortOrder?: number;
  isActive?: boolean;
}

export interface BilliardTariffInput {
  id?: string;
  businessId: string;
  name: string;
  durationMinutes: number;
  price: number;
  sortOrder: number;
}

export interface StartSessionInput {
  businessId: string;
  tableId: string;
  tariffId: string | null;
  scheduledEndAt: string | null;
  isUnlimited: boolean;
  note?: string;
}

export interface EndSessionInput {
  businessId: string;
  tableName: string;
  durationMinutes: number;
  amount: number;
  paymentMethod: BilliardPaymentMethod;
  note?: string;
  // When the session ended; now unless a timed session is closed at its scheduled end.
  endedAt?: string;
}

export interface NewBilliardReservation {
  businessId: string;
  tableId: string;
  clientName: string;
  clientPhone: string | null;
  reservedFrom: string;
  reservedUntil: string;
  tariffId: string | null;
  status: BilliardReservationStatus;
  note: string | null;
}

export interface BilliardReservationPatch {
  status?: BilliardReservationStatus;
  note?: string | null;
  clientName?: string;
  clientPhone?: string | null;
  reservedFrom?: string;
  reservedUntil?: string;
  tariffId?: string | null;
  tableId?: string;
}
