import { useMutation, useQuery, useQueryClient } from '@tanstack/react-query';
import { toast, useConfirm } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { deleteTeamRole, listPermissionGroups } from '../../repositories/team';
import { roleDisplayName } from '../../rules/team';
import type { TeamRole } from '../../types';
import { settingsKeys } from '../settingsKeys';
import { teamFailureToast } from './teamFailure';
import { useTeamRoles } from './useTeamSection';

export function useRoleList() {
  const t = useTranslate();
  const confirm = useConfirm();
  const client = useQueryClient();
  const roles = useTeamRoles();
  const catalog = useQuery({ queryKey: settingsKeys.permissionCatalog(), queryFn: listPermissionGroups });
  const remove = useMutation({
    mutationFn: (role: TeamRole) => deleteTeamRole(role.id),
    onSuccess: async () => {
      await client.invalidateQueries({ queryKey: settingsKeys.roles(), exact: true });
      toast.success(t('team.toast.roleDeleted', 'Role deleted'));
    },
    onError: teamFailureToast,
  });
  const askDelete = async (role: TeamRole) => {
    const agreed = await confirm({
      title: t('team.confirm.deleteRole.title', 'Delete role?'),
      message: `«${roleDisplayName(role, t)}» — ${t('team.confirm.deleteRole.msg', 'The role will be deleted.')}`,
      confirmLabel: t('common.delete', 'Delete'),
      variant: 'danger',
    });
    if (agreed) remove.mutate(role);
  };
  return {
    roles,
    catalog,
    deletingId: remove.isPending ? remove.variables.id : null,
    askDelete: (role: TeamRole) => void askDelete(role),
  };
}
