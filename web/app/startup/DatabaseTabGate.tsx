import type { ReactNode } from 'react';
import { AppWindow, DatabaseX } from 'lucide-react';
import { useStore } from 'zustand';
import { Button } from '@/app/ui/Button';
import { databaseTab, screensMayShow, type DatabaseTabPlace } from '@/db/databaseTab';
import { useTranslate } from '@/i18n/useTranslate';

type Texts = { title: [string, string]; text: [string, string]; action?: [string, string] };

const TEXTS: Record<Exclude<DatabaseTabPlace, 'opening' | 'here'>, Texts> = {
  inAnotherTab: {
    title: ['startup.otherTab.title', 'The app is open in another tab'],
    text: ['startup.otherTab.text', 'Only one tab at a time works with the data. Use it here, and the other tab closes it and says so.'],
    action: ['startup.otherTab.useHere', 'Use here'],
  },
  takingOver: {
    title: ['startup.otherTab.title', 'The app is open in another tab'],
    text: ['startup.otherTab.waiting', 'Waiting for the other tab to close the data…'],
    action: ['startup.otherTab.useHere', 'Use here'],
  },
  movedAway: {
    title: ['startup.movedAway.title', 'The app was opened in another tab'],
    text: ['startup.movedAway.text', 'This tab closed the data so that the other tab can work with it. Nothing more is saved here.'],
    action: ['startup.movedAway.takeBack', 'Use here again'],
  },
  unavailable: {
    title: ['startup.unavailable.title', 'This browser cannot keep the app’s data'],
    text: [
      'startup.unavailable.text',
      'The app keeps its data in the browser’s own file storage, which this window does not offer (a private window or an old browser). Nothing entered here would be kept, so the app does not open. Open it in an ordinary window of an up-to-date browser.',
    ],
  },
};

// While another tab holds the browser's database (or it cannot be kept at all) a full page says so instead of
// the screens, so nothing is typed that could not be saved.
export function DatabaseTabGate({ children }: { children: ReactNode }) {
  const { place, moveHere } = useStore(databaseTab);
  const t = useTranslate();
  if (screensMayShow(place)) return children;
  const texts = TEXTS[place as keyof typeof TEXTS];
  return (
    <main data-database-place={place} className="min-app-viewport flex items-center justify-center bg-page p-6">
      <div className="flex max-w-md flex-col items-center gap-3 text-center">
        {place === 'unavailable' ? <DatabaseX size={40} className="text-error" /> : <AppWindow size={40} className="text-primary" />}
        <h1 className="text-lg font-semibold text-fg">{t(...texts.title)}</h1>
        <p className="text-sm text-fg-secondary">{t(...texts.text)}</p>
        {texts.action && (
          <Button size="lg" className="mt-2" autoFocus loading={place === 'takingOver'} onClick={moveHere}>
            {t(...texts.action)}
          </Button>
        )}
      </div>
    </main>
  );
}
