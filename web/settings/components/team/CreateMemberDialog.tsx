import { Button, Input, ResponsiveDialog, Select } from '@/app/ui';
import { useTranslate } from '@/i18n';
import type { Warehouse } from '@/stock';
import { useCreateMember } from '../../hooks/team/useCreateMember';
import { roleDisplayName } from '../../rules/team';
import type { TeamRole } from '../../types';

export function CreateMemberDialog({ roles, warehouses, onClose }: { roles: TeamRole[]; warehouses: Warehouse[]; onClose: () => void }) {
  const t = useTranslate();
  const dialog = useCreateMember(roles, onClose);
  const { form, change } = dialog;
  return (
    <ResponsiveDialog
      open
      onClose={onClose}
      title={t('team.member.create.title', 'New user')}
      description={t('team.member.create.desc', 'The user signs in with this e-mail and the temporary password')}
      footer={
        <div className="flex justify-end gap-2">
          <Button variant="secondary" onClick={onClose} disabled={dialog.creating}>
            {t('common.cancel', 'Cancel')}
          </Button>
          <Button onClick={dialog.create} disabled={!dialog.canCreate} loading={dialog.creating}>
            {t('common.create', 'Create')}
          </Button>
        </div>
      }
    >
      <form
        className="flex flex-col gap-3"
        onSubmit={(e) => {
          e.preventDefault();
          if (dialog.canCreate) dialog.create();
        }}
      >
        <Input id="new-member-name" label={t('login.name', 'Name')} placeholder="—" value={form.name} onChange={(e) => change({ name: e.target.value })} autoFocus />
        <Input id="new-member-email" label={t('login.email', 'E-mail')} type="email" value={form.email} onChange={(e) => change({ email: e.target.value })} />
        <Input
          id="new-member-password"
          label={t('team.field.tempPassword', 'Temporary password')}
          placeholder={t('team.field.password.hint', 'at least 8 characters')}
          value={form.password}
          onChange={(e) => change({ password: e.target.value })}
        />
        <Select
          id="new-member-role"
          label={t('team.field.role', 'Role')}
          options={roles.map((role) => ({ value: role.id, label: roleDisplayName(role, t) }))}
          placeholder={form.roleId === '' ? '—' : undefined}
          value={form.roleId}
          onChange={(e) => change({ roleId: e.target.value })}
        />
        <Select
          id="new-member-warehouse"
          label={t('team.field.warehouse', 'Warehouse')}
          options={[{ value: '', label: t('team.field.warehouse.none', 'Not tied to a warehouse') }, ...warehouses.map((w) => ({ value: w.id, label: w.name }))]}
          value={form.warehouseId}
          onChange={(e) => change({ warehouseId: e.target.value })}
        />
        <button type="submit" hidden />
      </form>
    </ResponsiveDialog>
  );
}
