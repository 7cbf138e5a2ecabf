import { ResponsiveDialog } from '@/app/ui/ResponsiveDialog';
import { useTranslate } from '@/i18n';

const GLOBAL_ROWS: [string, string][] = [
  ['?', 'shortcuts.show'],
  ['G D', 'shortcuts.nav.dashboard'],
  ['G P', 'shortcuts.nav.products'],
  ['G S', 'shortcuts.nav.operations'],
  ['G W', 'shortcuts.nav.warehouses'],
  ['G C', 'shortcuts.nav.counterparties'],
  ['G R', 'shortcuts.nav.reports'],
  ['G ,', 'shortcuts.nav.settings'],
];

const PAGE_ROWS: [string, string][] = [
  ['N', 'shortcuts.action.new'],
  ['I', 'shortcuts.action.in'],
  ['O', 'shortcuts.action.out'],
  ['T', 'shortcuts.action.transfer'],
  ['A', 'shortcuts.action.adjust'],
  ['Esc', 'shortcuts.action.close'],
];

export function ShortcutsDialog({ open, onClose }: { open: boolean; onClose: () => void }) {
  const t = useTranslate();
  const section = (titleKey: string, rows: [string, string][]) => (
    <section className="flex flex-col gap-1">
      <h3 className="mb-1 text-[11px] font-semibold uppercase tracking-wide text-fg-tertiary">{t(titleKey)}</h3>
      {rows.map(([keys, descriptionKey]) => (
        <div key={keys} className="flex items-center justify-between gap-4 py-1 text-[13px]">
          <span className="text-fg-secondary">{t(descriptionKey)}</span>
          <span className="flex gap-1">
            {keys.split(' ').map((cap) => (
              <kbd
                key={cap}
                className="inline-flex h-6 min-w-6 items-center justify-center rounded-md border border-line bg-subtle px-1.5 font-mono text-[11px] text-fg shadow-[var(--shadow-xs)]"
              >
                {cap}
              </kbd>
            ))}
          </span>
        </div>
      ))}
    </section>
  );
  return (
    <ResponsiveDialog open={open} onClose={onClose} size="sm" title={t('shortcuts.modal.title', 'Горячие клавиши')}>
      <div className="flex flex-col gap-5">
        {section('shortcuts.group.global', GLOBAL_ROWS)}
        {section('shortcuts.group.page', PAGE_ROWS)}
      </div>
    </ResponsiveDialog>
  );
}
