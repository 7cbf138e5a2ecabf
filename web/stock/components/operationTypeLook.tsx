// How each document type is named and coloured on the stock screens.
import { ArrowDownToLine, ArrowLeftRight, ArrowUpFromLine, ClipboardCheck, SlidersHorizontal, type LucideIcon } from 'lucide-react';
import type { BadgeVariant } from '@/app/ui';
import type { TranslateFn } from '@/i18n';
import { Badge } from '@/app/ui';
import type { StockOperationType } from '../types';

interface TypeLook {
  labelKey: string;
  label: string;
  variant: BadgeVariant;
  icon: LucideIcon;
}

export const OPERATION_TYPE_LOOK: Readonly<Record<StockOperationType, TypeLook>> = {
  in: { labelKey: 'stock.operation.in', label: 'Receipt', variant: 'success', icon: ArrowDownToLine },
  out: { labelKey: 'stock.operation.out', label: 'Issue', variant: 'error', icon: ArrowUpFromLine },
  transfer: { labelKey: 'stock.operation.transfer', label: 'Transfer', variant: 'default', icon: ArrowLeftRight },
  adjustment: { labelKey: 'stock.operation.adjustment', label: 'Adjustment', variant: 'warning', icon: SlidersHorizontal },
  inventory: { labelKey: 'stock.operation.inventory', label: 'Inventory', variant: 'info', icon: ClipboardCheck },
};

export function isKnownType(type: string): type is StockOperationType {
  return Object.hasOwn(OPERATION_TYPE_LOOK, type);
}

// The raw type for one this version does not know (a newer peer's document).
export function operationTypeLabel(t: TranslateFn, type: string): string {
  return isKnownType(type) ? t(OPERATION_TYPE_LOOK[type].labelKey, OPERATION_TYPE_LOOK[type].label) : type;
}

export function OperationTypeBadge({ type, t }: { type: string; t: TranslateFn }) {
  if (!isKnownType(type)) return <Badge variant="neutral">{type}</Badge>;
  const look = OPERATION_TYPE_LOOK[type];
  const Icon = look.icon;
  return (
    <Badge variant={look.variant}>
      <span className="inline-flex items-center gap-1">
        <Icon size={12} aria-hidden />
        {operationTypeLabel(t, type)}
      </span>
    </Badge>
  );
}
