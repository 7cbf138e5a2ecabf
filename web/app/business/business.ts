// The business this installation works for, as the stores and the businesses table hold it.
export interface Business {
  id: string;
  name: string;
  type: string;
  currency: string;
  timezone: string;
  address: string | null;
  createdAt: string;
  updatedAt: string;
}
