import { AlertTriangle, Plus, SlidersHorizontal } from 'lucide-react';
import { Button, Card, Skeleton, useConfirm } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { AttributeFormDialog } from './AttributeFormDialog';
import { AttributeGroupCard } from './AttributeGroupCard';
import { AttributeGroupFormDialog } from './AttributeGroupFormDialog';
import { useCustomAttributes } from '../../hooks/useCustomAttributes';

// The settings card where a business defines its product attributes, in groups.
export function CustomAttributesManager() {
  const t = useTranslate();
  const confirm = useConfirm();
  const attrs = useCustomAttributes();
  // A group takes its attributes with it everywhere, so a deletion is asked first.
  const confirmDelete = (name: string) =>
    confirm({ message: `${t('action.delete', 'Delete')} «${name}»?`, confirmLabel: t('action.delete', 'Delete'), variant: 'danger' });

  let body;
  if (attrs.isLoading) {
    body = (
      <div className="flex flex-col gap-2" aria-busy="true">
        <Skeleton className="h-10 w-full" />
        <Skeleton className="h-10 w-2/3" />
      </div>
    );
  } else if (attrs.isError) {
    body = (
      <div role="alert" className="flex flex-col items-center gap-2 rounded-lg border border-line px-4 py-6 text-center">
        <AlertTriangle className="size-6 text-warning-text" aria-hidden />
        <p className="text-[14px] font-medium text-fg">{t('attrs.manager.loadError', 'Failed to load attributes')}</p>
        <p className="max-w-full break-all font-mono text-[12px] text-fg-tertiary">{attrs.error instanceof Error ? attrs.error.message : String(attrs.error)}</p>
      </div>
    );
  } else if (attrs.groups.length === 0) {
    body = (
      <div className="flex flex-col items-center gap-2 rounded-lg border border-dashed border-line px-4 py-8 text-center">
        <SlidersHorizontal className="size-6 text-fg-tertiary" aria-hidden />
        <p className="text-[14px] font-medium text-fg">{t('attrs.manager.notConfigured', 'Attributes not configured')}</p>
        <p className="max-w-sm text-[13px] text-fg-secondary">
          {t('attrs.manager.notConfiguredDesc', 'Create an attribute group and add fields — they will appear in the product form')}
        </p>
        <Button size="sm" className="mt-2" leftIcon={<Plus className="size-4" />} onClick={attrs.openCreateGroup}>
          {t('attrs.manager.createGroupBtn', 'Create Group')}
        </Button>
      </div>
    );
  } else {
    body = (
      <div className="flex flex-col gap-3">
        {attrs.groups.map((group) => (
          <AttributeGroupCard
            key={group.id}
            group={group}
            onEdit={attrs.openEditGroup}
            onDelete={async (g) => {
              if (await confirmDelete(g.name)) attrs.handleDeleteGroup(g.id);
            }}
            onAddAttribute={attrs.openCreateAttr}
            onEditAttribute={attrs.openEditAttr}
            onDeleteAttribute={async (a) => {
              if (await confirmDelete(a.title)) attrs.handleDeleteAttr(a.id);
            }}
          />
        ))}
      </div>
    );
  }

  return (
    <Card data-testid="custom-attributes-manager">
      <div className="mb-4 flex items-start gap-3">
        <div className="min-w-0 flex-1">
          <h2 className="text-[16px] font-semibold text-fg">{t('attrs.manager.title', 'Product Attributes')}</h2>
          <p className="mt-0.5 text-[13px] text-fg-secondary">{t('attrs.manager.description', 'Additional fields for your business products')}</p>
        </div>
        <Button size="sm" variant="secondary" leftIcon={<Plus className="size-4" />} onClick={attrs.openCreateGroup}>
          {t('attrs.manager.groupBtn', 'Group')}
        </Button>
      </div>
      {body}
      <AttributeGroupFormDialog
        open={attrs.groupFormOpen}
        onClose={attrs.closeGroupForm}
        onSave={attrs.handleSaveGroup}
        editing={attrs.editingGroup}
        isSaving={attrs.isSavingGroup}
      />
      <AttributeFormDialog
        open={attrs.attrFormOpen}
        onClose={attrs.closeAttrForm}
        onSave={attrs.handleSaveAttr}
        editing={attrs.editingAttr}
        groupId={attrs.attrGroupId}
        isSaving={attrs.isSavingAttr}
      />
    </Card>
  );
}
