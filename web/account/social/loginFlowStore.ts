import { create } from 'zustand';
import type { LoginResult, LoginUser } from '@/account/api/types';

export interface Onboarding {
  onboardingToken: string;
  user: LoginUser;
}

// In memory only: a reload between the exchange and the finishing screen loses the pending result.
interface LoginFlowState {
  pendingLogin: LoginResult | null;
  onboarding: Onboarding | null;
  error: string | null;
  setPendingLogin: (result: LoginResult) => void;
  setOnboarding: (onboarding: Onboarding) => void;
  setError: (error: string | null) => void;
  clear: () => void;
}

export const useLoginFlowStore = create<LoginFlowState>()((set) => ({
  pendingLogin: null,
  onboarding: null,
  error: null,
  setPendingLogin: (pendingLogin) => set({ pendingLogin, onboarding: null, error: null }),
  setOnboarding: (onboarding) => set({ onboarding, pendingLogin: null, error: null }),
  setError: (error) => set({ error }),
  clear: () => set({ pendingLogin: null, onboarding: null, error: null }),
}));
