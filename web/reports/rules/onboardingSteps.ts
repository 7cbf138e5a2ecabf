export type OnboardingStepId = 'products' | 'warehouse' | 'team' | 'modules' | 'sync';

export interface OnboardingStep {
  id: OnboardingStepId;
  done: boolean;
  path: string;
}

export interface OnboardingFacts {
  productCount: number;
  warehouseCount: number;
  signedIn: boolean;
  // Signed in: a member other than oneself who is not deactivated.
  hasActiveTeammate: boolean;
  enabledModuleCount: number;
}

export function onboardingSteps(facts: OnboardingFacts): OnboardingStep[] {
  return [
    { id: 'products', done: facts.productCount > 0, path: '/products' },
    { id: 'warehouse', done: facts.warehouseCount > 0, path: '/warehouses' },
    { id: 'team', done: !facts.signedIn || facts.hasActiveTeammate, path: '/settings' },
    { id: 'modules', done: facts.enabledModuleCount > 0, path: '/settings' },
    { id: 'sync', done: facts.signedIn, path: '/settings' },
  ];
}
