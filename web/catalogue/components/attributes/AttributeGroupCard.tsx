import { ChevronDown, ChevronRight, Folder, Pencil, Plus, Trash2 } from 'lucide-react';
import { useId, useState } from 'react';
import { Badge } from '@/app/ui';
import { fillPlaceholders, useTranslate } from '@/i18n';
import { AttributeRow } from './AttributeRow';
import type { CustomAttribute, CustomAttributeGroup } from '../../types';

export interface AttributeGroupCardProps {
  group: CustomAttributeGroup;
  onEdit(group: CustomAttributeGroup): void;
  onDelete(group: CustomAttributeGroup): void;
  onAddAttribute(groupId: number): void;
  onEditAttribute(attribute: CustomAttribute): void;
  onDeleteAttribute(attribute: CustomAttribute): void;
}

const ICON_BUTTON = 'rounded-md p-1.5 text-fg-tertiary hover:bg-inset hover:text-fg';

export function AttributeGroupCard({ group, onEdit, onDelete, onAddAttribute, onEditAttribute, onDeleteAttribute }: AttributeGroupCardProps) {
  const t = useTranslate();
  const [expanded, setExpanded] = useState(true);
  const bodyId = useId();
  const edit = t('action.edit', 'Edit');
  const remove = t('action.delete', 'Delete');
  return (
    <section className="rounded-lg border border-line" data-group={group.name}>
      <header className="flex items-center gap-2 px-2 py-2">
        <button
          type="button"
          aria-expanded={expanded}
          aria-controls={bodyId}
          onClick={() => setExpanded((e) => !e)}
          className="flex min-w-0 flex-1 items-center gap-2 rounded-md px-1 py-1 text-left hover:bg-subtle"
        >
          {expanded ? <ChevronDown className="size-4 shrink-0 text-fg-tertiary" /> : <ChevronRight className="size-4 shrink-0 text-fg-tertiary" />}
          <Folder className="size-4 shrink-0 text-primary-text" aria-hidden />
          <span className="flex min-w-0 flex-1 flex-wrap items-center gap-x-2 gap-y-1">
            <span className="min-w-0 break-words text-[14px] font-medium text-fg">{group.name}</span>
            <span className="flex shrink-0 items-center gap-1.5">
              <span className="whitespace-nowrap text-[12px] text-fg-tertiary">
                {fillPlaceholders(t('attrs.manager.attrsCount', '{count} attrs'), { count: group.attributes.length })}
              </span>
              {group.isRequired && <Badge variant="warning">{t('attrs.manager.reqShort', 'REQ')}</Badge>}
              {group.isFilterable && <Badge variant="info">{t('attrs.manager.filterShort', 'filter')}</Badge>}
            </span>
          </span>
        </button>
        <button type="button" className={ICON_BUTTON} aria-label={`${edit}: ${group.name}`} title={edit} onClick={() => onEdit(group)}>
          <Pencil className="size-3.5" />
        </button>
        <button type="button" className={ICON_BUTTON} aria-label={`${remove}: ${group.name}`} title={remove} onClick={() => onDelete(group)}>
          <Trash2 className="size-3.5" />
        </button>
      </header>
      {expanded && (
        <div id={bodyId} className="border-t border-line-subtle px-2 pb-2 pt-1">
          {group.attributes.length === 0 ? (
            <p className="px-2 py-3 text-[13px] text-fg-tertiary">{t('attrs.manager.noAttrsInGroup', 'No attributes in this group')}</p>
          ) : (
            <ul className="flex flex-col">
              {group.attributes.map((attribute) => (
                <AttributeRow key={attribute.id} attribute={attribute} onEdit={onEditAttribute} onDelete={onDeleteAttribute} />
              ))}
            </ul>
          )}
          <button
            type="button"
            onClick={() => onAddAttribute(group.id)}
            className="mt-1 flex w-full items-center justify-center gap-1.5 rounded-lg border border-dashed border-line py-2 text-[13px] text-fg-secondary hover:border-line-strong hover:text-fg"
          >
            <Plus className="size-3.5" />
            {t('attrs.manager.addAttribute', 'Add attribute')}
          </button>
        </div>
      )}
    </section>
  );
}
