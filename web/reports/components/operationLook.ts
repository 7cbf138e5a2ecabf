// Icon and colour of a document type on the dashboard and in the movement report; unknown types look like "in".
import { ArrowDownToLine, ArrowLeftRight, ArrowUpFromLine, ClipboardCheck, SlidersHorizontal, type LucideIcon } from 'lucide-react';

export type OperationTone = 'success' | 'error' | 'primary' | 'warning';

const LOOKS: Record<string, { icon: LucideIcon; tone: OperationTone }> = {
  in: { icon: ArrowDownToLine, tone: 'success' },
  out: { icon: ArrowUpFromLine, tone: 'error' },
  transfer: { icon: ArrowLeftRight, tone: 'primary' },
  adjustment: { icon: SlidersHorizontal, tone: 'warning' },
  inventory: { icon: ClipboardCheck, tone: 'primary' },
};

export function operationLook(type: string): { icon: LucideIcon; tone: OperationTone } {
  return LOOKS[type] ?? LOOKS.in;
}

export const TONE_TEXT: Record<OperationTone, string> = {
  success: 'text-success-text',
  error: 'text-error-text',
  primary: 'text-primary-text',
  warning: 'text-warning-text',
};

export const TONE_BOX: Record<OperationTone, string> = {
  success: 'bg-success-subtle text-success-text',
  error: 'bg-error-subtle text-error-text',
  primary: 'bg-primary-subtle text-primary-text',
  warning: 'bg-warning-subtle text-warning-text',
};
