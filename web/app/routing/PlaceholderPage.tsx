import { useTranslate } from '@/i18n/useTranslate';

// Stands in for a screen that is not built yet, so that its route already resolves.
export function PlaceholderPage({ name }: { name: string }) {
  const t = useTranslate();
  return (
    <section data-testid={`placeholder-${name}`} className="p-6">
      <h1 className="text-xl font-semibold">{name}</h1>
      <p className="mt-2 text-[var(--text-secondary)]">{t('comingSoon.description', 'Этот раздел появится в следующей версии')}</p>
    </section>
  );
}
