import { useQuery } from '@tanstack/react-query';
import { useState } from 'react';
import { useAuthStore } from '@/account/session/useAuthStore';
import { useBusinessStore } from '@/app/stores/useBusinessStore';
import { listWarehouses } from '@/stock';
import { listTeamRoles } from '../../repositories/team';
import { teamTabs, type TeamTab } from '../../rules/sectionVisibility';
import { settingsKeys } from '../settingsKeys';

export function useTeamTabs(): TeamTab[] {
  const signedIn = useAuthStore((s) => s.accessToken !== null);
  const role = useAuthStore((s) => s.role);
  const permissions = useAuthStore((s) => s.permissions);
  return teamTabs({ signedIn, role, permissions });
}

export function useTeamRoles(enabled = true) {
  return useQuery({ queryKey: settingsKeys.roles(), queryFn: listTeamRoles, enabled });
}

// The section's tabs, the chosen one (an unavailable choice falls back to the first), roles and warehouses.
export function useTeamSection() {
  const tabs = useTeamTabs();
  const [chosen, choose] = useState<TeamTab>('users');
  const businessId = useBusinessStore((s) => s.business?.id ?? null);
  const shown = tabs.length > 0;
  const roles = useTeamRoles(shown);
  const warehouses = useQuery({
    queryKey: settingsKeys.warehouses(businessId ?? ''),
    queryFn: () => listWarehouses(businessId!),
    enabled: shown && businessId !== null,
  });
  return {
    tabs,
    tab: tabs.includes(chosen) ? chosen : (tabs[0] ?? 'users'),
    choose,
    roles,
    warehouses: warehouses.data ?? [],
  };
}
