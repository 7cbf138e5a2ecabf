import { useState } from 'react';
import { Badge, Button, classNames, Select, Spinner } from '@/app/ui';
import { useTranslate } from '@/i18n';
import type { Warehouse } from '@/stock';
import { serverErrorText } from '../../hooks/team/teamFailure';
import { useMemberList } from '../../hooks/team/useMemberList';
import { roleDisplayName } from '../../rules/team';
import type { TeamRole } from '../../types';
import { CreateMemberDialog } from './CreateMemberDialog';
import { ListFailure } from './ListFailure';

export function MemberList({ roles, warehouses }: { roles: TeamRole[]; warehouses: Warehouse[] }) {
  const t = useTranslate();
  const list = useMemberList();
  const [creating, setCreating] = useState(false);
  const roleOptions = roles.map((role) => ({ value: role.id, label: roleDisplayName(role, t) }));
  const body = () => {
    if (list.members.isPending) return <Spinner />;
    if (list.members.isError) return <ListFailure reason={serverErrorText(list.members.error)} retry={() => void list.members.refetch()} />;
    if (list.members.data.length === 0) return <p className="text-[13px] text-fg-secondary">{t('team.users.empty', 'No users yet')}</p>;
    return (
      <ul className="flex flex-col lines-between" data-testid="team-members">
        {list.members.data.map((member) => {
          const busy = list.busyId === member.id;
          return (
            <li key={member.id} className={classNames('flex flex-wrap items-center gap-3 py-3', !member.isActive && 'opacity-60')}>
              <div className="min-w-0 flex-1 basis-48">
                <p className="flex flex-wrap items-center gap-2 text-[14px] font-medium text-fg">
                  <span className="break-words">
                    {member.user.name}
                    {member.isSelf && ` ${t('team.users.you', '(you)')}`}
                  </span>
                  {!member.isActive && <Badge variant="neutral">{t('team.users.inactive', 'Inactive')}</Badge>}
                </p>
                <p className="break-all text-[13px] text-fg-secondary">
                  {member.user.email}
                  {member.warehouseName && ` · ${member.warehouseName}`}
                </p>
              </div>
              <Select
                aria-label={t('team.field.role', 'Role')}
                containerClassName="w-44 max-w-full"
                options={roleOptions}
                value={list.shownRoleId(member)}
                placeholder={member.roleId ? undefined : '—'}
                disabled={member.isSelf || !member.isActive || busy}
                onChange={(e) => list.changeRole(member, e.target.value)}
              />
              <Button
                size="sm"
                variant={member.isActive ? 'danger' : 'secondary'}
                disabled={member.isSelf || busy}
                loading={busy}
                onClick={() => list.toggleActive(member)}
              >
                {member.isActive ? t('team.users.disable', 'Deactivate') : t('team.users.enable', 'Activate')}
              </Button>
            </li>
          );
        })}
      </ul>
    );
  };
  return (
    <div className="flex flex-col gap-3">
      <Button size="sm" className="self-start" disabled={roles.length === 0} onClick={() => setCreating(true)}>
        {t('team.users.add', 'Add user')}
      </Button>
      {body()}
      {creating && <CreateMemberDialog roles={roles} warehouses={warehouses} onClose={() => setCreating(false)} />}
    </div>
  );
}
