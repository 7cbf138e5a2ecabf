import { AlertTriangle, Info, OctagonAlert } from 'lucide-react';
import { classNames } from '@/app/ui';
import { warningTone } from '../rules/serverContent';
import type { AdminWarning } from '../types';

const TONES = {
  warning: { box: 'border-warning bg-warning-subtle text-warning-text', Icon: AlertTriangle },
  error: { box: 'border-error bg-error-subtle text-error-text', Icon: OctagonAlert },
  message: { box: 'border-primary bg-primary-subtle text-primary-text', Icon: Info },
};

// The service's warning; its texts are plain text with their line breaks, never markup.
export function AdminWarningBanner({ warning }: { warning: AdminWarning }) {
  const { box, Icon } = TONES[warningTone(warning.type)];
  return (
    <div role="alert" data-testid="admin-warning" className={classNames('flex gap-3 rounded-lg border px-4 py-3', box)}>
      <Icon className="mt-0.5 size-5 shrink-0" aria-hidden />
      <div className="min-w-0">
        {warning.title && <p className="text-[12px] font-semibold uppercase tracking-wide [font-variant:small-caps] [overflow-wrap:anywhere]">{warning.title}</p>}
        <p className="whitespace-pre-line text-[14px] [overflow-wrap:anywhere]">{warning.message}</p>
      </div>
    </div>
  );
}
