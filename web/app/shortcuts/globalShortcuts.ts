import { useMemo } from 'react';
import { useNavigate } from 'react-router';
import { useTranslate } from '@/i18n';
import { useShortcuts, type Shortcut } from '@/app/screenKit/useShortcuts';

export interface GlobalSequence {
  key: string;
  label: string;
  path: string;
  descriptionKey: string;
}

export const GLOBAL_SEQUENCES: readonly GlobalSequence[] = [
  { key: 'g+d', label: 'G D', path: '/', descriptionKey: 'shortcuts.nav.dashboard' },
  { key: 'g+p', label: 'G P', path: '/products', descriptionKey: 'shortcuts.nav.products' },
  { key: 'g+s', label: 'G S', path: '/stock', descriptionKey: 'shortcuts.nav.operations' },
  { key: 'g+w', label: 'G W', path: '/warehouses', descriptionKey: 'shortcuts.nav.warehouses' },
  { key: 'g+c', label: 'G C', path: '/counterparties', descriptionKey: 'shortcuts.nav.counterparties' },
  { key: 'g+l', label: 'G L', path: '/crm', descriptionKey: 'shortcuts.nav.crm' },
  { key: 'g+f', label: 'G F', path: '/finance', descriptionKey: 'shortcuts.nav.finance' },
  { key: 'g+o', label: 'G O', path: '/pos', descriptionKey: 'shortcuts.nav.pos' },
  { key: 'g+g', label: 'G G', path: '/cargo', descriptionKey: 'shortcuts.nav.cargo' },
  { key: 'g+e', label: 'G E', path: '/expiry', descriptionKey: 'shortcuts.nav.expiry' },
  { key: 'g+r', label: 'G R', path: '/reports', descriptionKey: 'shortcuts.nav.reports' },
  { key: 'g+i', label: 'G I', path: '/inventory', descriptionKey: 'shortcuts.nav.inventory' },
  { key: 'g+t', label: 'G T', path: '/supplier', descriptionKey: 'shortcuts.nav.supplier' },
  { key: 'g+b', label: 'G B', path: '/billiard', descriptionKey: 'shortcuts.nav.billiard' },
  { key: 'g+,', label: 'G ,', path: '/settings', descriptionKey: 'shortcuts.nav.settings' },
];

// The "g"+key navigation of the layout; the route guards decide what renders.
export function useGlobalShortcuts(): void {
  const navigate = useNavigate();
  const t = useTranslate();
  const shortcuts = useMemo<Shortcut[]>(
    () =>
      GLOBAL_SEQUENCES.map((s) => ({
        key: s.key,
        label: s.label,
        description: t(s.descriptionKey),
        handler: () => navigate(s.path),
      })),
    [navigate, t],
  );
  useShortcuts(shortcuts);
}
