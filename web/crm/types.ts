// Client records: clients are the counterparties of kind "client"; the rest hangs on them.

// One row of the client list with its figures (0 when none).
export interface CrmClient {
  id: string;
  businessId: string;
  name: string;
  phone: string | null;
  email: string | null;
  note: string | null;
  tags: string[];
  createdAt: string;
  updatedAt: string;
  totalPurchases: number;
  totalPaid: number;
  // Purchases less payments; negative when the client paid ahead.
  debt: number;
  overdueReminders: number;
  commentCount: number;
}

export interface ClientComment {
  id: string;
  clientId: string;
  businessId: string;
  body: string;
  createdBy: string;
  createdAt: string;
}

export interface ClientReminder {
  id: string;
  clientId: string;
  businessId: string;
  body: string;
  // Year-month-day.
  dueDate: string;
  isDone: boolean;
  createdAt: string;
  updatedAt: string;
}

export interface ClientPrice {
  id: string;
  clientId: string;
  businessId: string;
  productId: string;
  price: number;
  createdAt: string;
  updatedAt: string;
  productName: string;
  sku: string;
  unitShortName: string | null;
}

export interface ClientPayment {
  id: string;
  clientId: string;
  businessId: string;
  amount: number;
  // Year-month-day.
  paidAt: string;
  note: string | null;
  createdAt: string;
}

// One of the client's orders: a stock issue that names it.
export interface ClientOrder {
  id: string;
  documentNumber: string;
  warehouseName: string | null;
  operatedAt: string | null;
  createdAt: string;
  totalAmount: number;
  itemsCount: number;
}

export interface NewClientComment {
  clientId: string;
  businessId: string;
  body: string;
  createdBy?: string;
}

export interface NewClientReminder {
  clientId: string;
  businessId: string;
  body: string;
  dueDate: string;
}

export interface ClientReminderChanges {
  body?: string;
  dueDate?: string;
  isDone?: boolean;
}

export interface ClientPriceInput {
  clientId: string;
  businessId: string;
  productId: string;
  price: number;
}

export interface NewClientPayment {
  clientId: string;
  businessId: string;
  amount: number;
  paidAt: string;
  note?: string | null;
}

export interface CustomerInvite {
  code: string;
  claimed: boolean;
}
