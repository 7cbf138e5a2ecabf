import { ChevronRight, Cloud, HardDrive, type LucideIcon } from 'lucide-react';
import { useTranslate } from '@/i18n';

function ModeCard({ icon: Icon, title, description, onSelect, testId }: { icon: LucideIcon; title: string; description: string; onSelect: () => void; testId: string }) {
  const t = useTranslate();
  return (
    <button
      type="button"
      data-testid={testId}
      onClick={onSelect}
      className="flex w-full items-start gap-3 rounded-xl border border-line bg-base p-4 text-left transition-colors hover:border-primary focus-visible:outline-2 focus-visible:outline-[var(--border-focus)]"
    >
      <span className="flex size-10 shrink-0 items-center justify-center rounded-lg bg-primary-subtle text-primary-text">
        <Icon size={20} aria-hidden />
      </span>
      <span className="min-w-0 flex-1">
        <span className="block text-[15px] font-semibold text-fg">{title}</span>
        <span className="mt-0.5 block text-[13px] text-fg-secondary">{description}</span>
        <span className="mt-2 inline-flex items-center gap-1 text-[13px] font-medium text-primary">
          {t('intro.mode.select', 'Select')}
          <ChevronRight size={14} aria-hidden />
        </span>
      </span>
    </button>
  );
}

export function ModeChoice({ onOffline, onOnline }: { onOffline: () => void; onOnline: () => void }) {
  const t = useTranslate();
  return (
    <div className="flex flex-col gap-5">
      <div className="flex flex-col items-center gap-1 text-center">
        <img src="/favicon.png" alt="" className="size-14 rounded-2xl" />
        <p className="mt-1 text-[22px] font-bold text-fg">Velmar</p>
        <p className="text-[13px] text-fg-tertiary">{t('intro.logo.subtitle', 'Warehouse and sales management')}</p>
      </div>
      <div className="text-center">
        <h1 className="text-[18px] font-semibold text-fg">{t('intro.mode.title', 'Choose work mode')}</h1>
        <p className="mt-1 text-[14px] text-fg-secondary">{t('intro.mode.subtitle', 'You can change this later')}</p>
      </div>
      <div className="flex flex-col gap-3">
        <ModeCard testId="intro-mode-offline" icon={HardDrive} title={t('intro.mode.offline.title', 'Offline mode')} description={t('intro.mode.offline.description', 'No sign-up; all data stays on this device')} onSelect={onOffline} />
        <ModeCard testId="intro-mode-online" icon={Cloud} title={t('intro.mode.online.title', 'Online mode')} description={t('intro.mode.online.description', 'Sync between devices and work as a team')} onSelect={onOnline} />
      </div>
    </div>
  );
}
