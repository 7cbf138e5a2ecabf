import { useMutation, useQueryClient } from '@tanstack/react-query';
import { useState } from 'react';
import { toast } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { saveTeamRole } from '../../repositories/team';
import { canSaveRoleName, isOwnerRole, toggleGroup, togglePermission } from '../../rules/team';
import type { PermissionGroup, TeamRole } from '../../types';
import { settingsKeys } from '../settingsKeys';
import { teamFailureToast } from './teamFailure';

export function useRoleEditor(role: TeamRole | null, onClose: () => void) {
  const t = useTranslate();
  const client = useQueryClient();
  const [name, setName] = useState(role?.name ?? '');
  const [selection, setSelection] = useState<string[]>(role?.permissions ?? []);
  const save = useMutation({
    mutationFn: () => saveTeamRole(role, name, selection),
    onSuccess: async () => {
      await client.invalidateQueries({ queryKey: settingsKeys.roles(), exact: true });
      toast.success(role ? t('team.toast.roleUpdated', 'Role updated') : t('team.toast.roleCreated', 'Role created'));
      onClose();
    },
    onError: teamFailureToast,
  });
  return {
    name,
    setName,
    selection,
    readOnly: role !== null && isOwnerRole(role),
    togglePermission: (key: string) => setSelection((current) => togglePermission(current, key)),
    toggleGroup: (group: PermissionGroup) => setSelection((current) => toggleGroup(current, group)),
    canSave: canSaveRoleName(name) && !save.isPending,
    saving: save.isPending,
    save: () => save.mutate(),
  };
}
