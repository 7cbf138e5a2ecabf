import { useMutation, useQuery, useQueryClient } from '@tanstack/react-query';
import { useConfirm } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { changeMemberRole, listTeamMembers, setMemberActive } from '../../repositories/team';
import type { TeamMember } from '../../types';
import { settingsKeys } from '../settingsKeys';
import { teamFailureToast } from './teamFailure';

export function useMemberList() {
  const t = useTranslate();
  const confirm = useConfirm();
  const client = useQueryClient();
  const members = useQuery({ queryKey: settingsKeys.members(), queryFn: listTeamMembers });
  // Member counts of the roles change with every change of a member.
  const refresh = () => Promise.all([client.invalidateQueries({ queryKey: settingsKeys.members() }), client.invalidateQueries({ queryKey: settingsKeys.roles(), exact: true })]);
  const roleChange = useMutation({
    mutationFn: ({ member, roleId }: { member: TeamMember; roleId: string }) => changeMemberRole(member.id, roleId),
    onSuccess: refresh,
    onError: teamFailureToast,
  });
  const activeChange = useMutation({
    mutationFn: ({ member, isActive }: { member: TeamMember; isActive: boolean }) => setMemberActive(member.id, isActive),
    onSuccess: refresh,
    onError: teamFailureToast,
  });
  const busyId = roleChange.isPending ? roleChange.variables.member.id : activeChange.isPending ? activeChange.variables.member.id : null;

  const toggleActive = async (member: TeamMember) => {
    if (member.isActive) {
      const agreed = await confirm({
        title: t('team.confirm.deactivate.title', 'Deactivate user?'),
        message: `${member.user.name} — ${t('team.confirm.deactivate.msg', 'The user will lose access to the business.')}`,
        confirmLabel: t('team.confirm.deactivate.btn', 'Deactivate'),
        variant: 'danger',
      });
      if (!agreed) return;
    }
    activeChange.mutate({ member, isActive: !member.isActive });
  };

  return {
    members,
    busyId,
    // While a change runs its row shows the role asked for; a refusal shows the member's role again.
    shownRoleId: (member: TeamMember) =>
      roleChange.isPending && roleChange.variables.member.id === member.id ? roleChange.variables.roleId : (member.roleId ?? ''),
    changeRole: (member: TeamMember, roleId: string) => roleChange.mutate({ member, roleId }),
    toggleActive: (member: TeamMember) => void toggleActive(member),
  };
}
