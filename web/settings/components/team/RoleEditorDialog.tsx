import { Button, Input, Modal } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { useRoleEditor } from '../../hooks/team/useRoleEditor';
import { groupFullySelected, roleDisplayName } from '../../rules/team';
import type { PermissionGroup, TeamRole } from '../../types';

export function RoleEditorDialog({ role, catalog, onClose }: { role: TeamRole | null; catalog: PermissionGroup[]; onClose: () => void }) {
  const t = useTranslate();
  const editor = useRoleEditor(role, onClose);
  return (
    <Modal
      open
      size="lg"
      onClose={onClose}
      title={role ? `${t('team.role.prefix', 'Role')}: ${roleDisplayName(role, t)}` : t('team.role.new', 'New role')}
      description={editor.readOnly ? t('team.role.ownerReadonly', 'The owner has every permission') : t('team.role.selectPerms', 'Choose the permissions')}
      footer={
        <div className="flex justify-end gap-2">
          <Button variant="secondary" onClick={onClose} disabled={editor.saving}>
            {t('common.close', 'Close')}
          </Button>
          {!editor.readOnly && (
            <Button onClick={editor.save} disabled={!editor.canSave} loading={editor.saving}>
              {t('common.save', 'Save')}
            </Button>
          )}
        </div>
      }
    >
      <div className="flex flex-col gap-4">
        <Input
          id="role-name"
          label={t('team.role.nameLabel', 'Name')}
          placeholder={t('team.role.namePlaceholder', 'For example, Senior cashier')}
          value={editor.name}
          disabled={role?.isSystem ?? false}
          onChange={(e) => editor.setName(e.target.value)}
        />
        <div className="grid gap-3 sm:grid-cols-2">
          {catalog.map((group) => (
            <fieldset key={group.key} className="min-w-0 rounded-lg border border-line p-3">
              <legend className="flex w-full flex-wrap items-center justify-between gap-2 px-1 text-[13px] font-semibold text-fg">
                <span>{t(`perm.group.${group.key}`, group.label)}</span>
                {!editor.readOnly && (
                  <button type="button" className="text-[12px] font-medium text-primary-text hover:underline" onClick={() => editor.toggleGroup(group)}>
                    {groupFullySelected(group, editor.selection) ? t('team.role.unselectAll', 'Clear all') : t('team.role.selectAll', 'Select all')}
                  </button>
                )}
              </legend>
              <div className="mt-1 flex flex-col gap-1.5">
                {group.permissions.map((permission) => (
                  <label key={permission.key} className="flex items-start gap-2 text-[13px] text-fg">
                    <input
                      type="checkbox"
                      className="mt-0.5 size-4 shrink-0 accent-[var(--color-primary)]"
                      checked={editor.selection.includes(permission.key)}
                      disabled={editor.readOnly}
                      onChange={() => editor.togglePermission(permission.key)}
                    />
                    <span className="min-w-0 break-words">{t(`perm.${permission.key}`, permission.label)}</span>
                  </label>
                ))}
              </div>
            </fieldset>
          ))}
        </div>
      </div>
    </Modal>
  );
}
