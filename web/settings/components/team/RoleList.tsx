import { useState } from 'react';
import { Badge, Button, Spinner } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { serverErrorText } from '../../hooks/team/teamFailure';
import { useRoleList } from '../../hooks/team/useRoleList';
import { isOwnerRole, roleDisplayName } from '../../rules/team';
import type { TeamRole } from '../../types';
import { ListFailure } from './ListFailure';
import { RoleEditorDialog } from './RoleEditorDialog';

export function RoleList() {
  const t = useTranslate();
  const list = useRoleList();
  // undefined: no editor; null: a new role.
  const [editing, setEditing] = useState<TeamRole | null | undefined>(undefined);
  if (list.roles.isPending || list.catalog.isPending) return <Spinner />;
  const failed = list.roles.error ?? list.catalog.error;
  if (failed) return <ListFailure reason={serverErrorText(failed)} retry={() => void Promise.all([list.roles.refetch(), list.catalog.refetch()])} />;
  return (
    <div className="flex flex-col gap-3">
      <Button size="sm" className="self-start" onClick={() => setEditing(null)}>
        {t('team.role.create', 'Create role')}
      </Button>
      <ul className="flex flex-col lines-between" data-testid="team-roles">
        {list.roles.data!.map((role) => (
          <li key={role.id} className="flex flex-wrap items-center gap-3 py-3">
            <div className="min-w-0 flex-1 basis-48">
              <p className="flex flex-wrap items-center gap-2 text-[14px] font-medium text-fg">
                <span className="break-words">{roleDisplayName(role, t)}</span>
                {role.isSystem && <Badge variant="neutral">{t('team.role.system', 'System')}</Badge>}
              </p>
              <p className="text-[13px] text-fg-secondary">
                {`${role.permissions.length} ${t('team.role.statPerms', 'permissions')} · ${role.memberCount} ${t('team.role.statMembers', 'users')}`}
              </p>
            </div>
            <Button size="sm" variant="outline" onClick={() => setEditing(role)}>
              {isOwnerRole(role) ? t('team.role.open', 'Open') : t('team.role.edit', 'Edit')}
            </Button>
            {!role.isSystem && (
              <Button size="sm" variant="ghost" className="text-error" loading={list.deletingId === role.id} disabled={list.deletingId !== null} onClick={() => list.askDelete(role)}>
                {t('common.delete', 'Delete')}
              </Button>
            )}
          </li>
        ))}
      </ul>
      {editing !== undefined && <RoleEditorDialog role={editing} catalog={list.catalog.data!} onClose={() => setEditing(undefined)} />}
    </div>
  );
}
