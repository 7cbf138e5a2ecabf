import { createPersistedStore } from '@/app/storage/createPersistedStore';
import type { Business } from '@/app/business/business';
import { getBusinessTypeConfig, type BusinessTypeConfig } from '@/app/business/businessTypes';
import { setCurrentCurrency } from '@/i18n/formatMoney';

export interface BusinessState {
  business: Business | null;
  // The profile of business.type at the moment the business was set; a stored profile is used as stored.
  config: BusinessTypeConfig | null;
  setBusiness: (business: Business) => void;
  clearBusiness: () => void;
}

export const useBusinessStore = createPersistedStore<BusinessState>(
  'velmar-business',
  (set) => ({
    business: null,
    config: null,
    setBusiness: (business) => {
      setCurrentCurrency(business.currency);
      set({ business, config: getBusinessTypeConfig(business.type) });
    },
    clearBusiness: () => set({ business: null, config: null }),
  }),
  {
    onRehydrateStorage: () => (state) => {
      if (state?.business?.currency) setCurrentCurrency(state.business.currency);
    },
  },
);
