import { GripVertical, Pencil, Trash2 } from 'lucide-react';
import { Badge } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { ATTRIBUTE_TYPE_LABELS, type CustomAttribute } from '../../types';

export interface AttributeRowProps {
  attribute: CustomAttribute;
  onEdit(attribute: CustomAttribute): void;
  onDelete(attribute: CustomAttribute): void;
}

const ICON_BUTTON = 'rounded-md p-1.5 text-fg-tertiary hover:bg-inset hover:text-fg focus-visible:opacity-100';

export function AttributeRow({ attribute, onEdit, onDelete }: AttributeRowProps) {
  const t = useTranslate();
  const edit = t('action.edit', 'Edit');
  const remove = t('action.delete', 'Delete');
  const typeLabel = t(`attrs.type.${attribute.type}`, ATTRIBUTE_TYPE_LABELS[attribute.type] ?? attribute.type);
  return (
    <li className="group flex items-center gap-2 rounded-lg px-2 py-1.5 hover:bg-subtle" data-attribute={attribute.name}>
      <GripVertical className="size-4 shrink-0 text-fg-tertiary" aria-hidden />
      <div className="min-w-0 flex-1">
        <p className="truncate text-[14px] text-fg">{attribute.title}</p>
        <p className="truncate text-[12px] text-fg-tertiary">
          <span className="font-mono">{attribute.name}</span>
          <span className="sm:hidden"> · {typeLabel}</span>
        </p>
      </div>
      <span className="hidden shrink-0 text-[12px] text-fg-secondary sm:inline">{typeLabel}</span>
      {attribute.required && <Badge variant="warning">{t('attrs.manager.reqShort', 'REQ')}</Badge>}
      {/* Shown on hover or focus where a pointer hovers; always on touch screens. */}
      <div className="flex shrink-0 gap-0.5 transition-opacity [@media(hover:hover)]:opacity-0 [@media(hover:hover)]:group-focus-within:opacity-100 [@media(hover:hover)]:group-hover:opacity-100">
        <button type="button" className={ICON_BUTTON} aria-label={`${edit}: ${attribute.title}`} title={edit} onClick={() => onEdit(attribute)}>
          <Pencil className="size-3.5" />
        </button>
        <button type="button" className={ICON_BUTTON} aria-label={`${remove}: ${attribute.title}`} title={remove} onClick={() => onDelete(attribute)}>
          <Trash2 className="size-3.5" />
        </button>
      </div>
    </li>
  );
}
