import { getProductWebHost } from '@/account/api/productWebHost';
import { useTranslate } from '@/i18n';

// The product web site's pages, in a new tab without the opener or the referrer.
export function SettingsFooter() {
  const t = useTranslate();
  const link = (path: string, label: string) => (
    <a href={`https://${getProductWebHost()}/${path}`} target="_blank" rel="noopener noreferrer" className="hover:text-fg hover:underline">
      {label}
    </a>
  );
  return (
    <footer className="flex flex-wrap items-center justify-center gap-2 py-2 text-[12px] text-fg-tertiary" data-testid="settings-footer">
      {link('terms', t('legal.terms', 'Terms of Service'))}
      <span aria-hidden>·</span>
      {link('privacy', t('legal.privacy', 'Privacy Policy'))}
    </footer>
  );
}
