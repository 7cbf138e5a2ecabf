import { useMutation, useQueryClient } from '@tanstack/react-query';
import { useState } from 'react';
import { toast } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { createTeamMember } from '../../repositories/team';
import { canCreateMember, presetRoleId } from '../../rules/team';
import type { NewTeamMember, TeamRole } from '../../types';
import { settingsKeys } from '../settingsKeys';
import { teamFailureToast } from './teamFailure';

export function useCreateMember(roles: readonly TeamRole[], onClose: () => void) {
  const t = useTranslate();
  const client = useQueryClient();
  const [form, setForm] = useState<NewTeamMember>(() => ({ name: '', email: '', password: '', roleId: presetRoleId(roles), warehouseId: '' }));
  const create = useMutation({
    mutationFn: () => createTeamMember(form),
    onSuccess: async () => {
      await Promise.all([client.invalidateQueries({ queryKey: settingsKeys.members() }), client.invalidateQueries({ queryKey: settingsKeys.roles(), exact: true })]);
      toast.success(t('team.toast.userCreated', 'User created'));
      onClose();
    },
    onError: teamFailureToast,
  });
  return {
    form,
    change: (changes: Partial<NewTeamMember>) => setForm((current) => ({ ...current, ...changes })),
    canCreate: canCreateMember(form) && !create.isPending,
    creating: create.isPending,
    create: () => create.mutate(),
  };
}
