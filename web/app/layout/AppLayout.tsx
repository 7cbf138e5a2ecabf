import { Suspense, useCallback, useEffect, useState } from 'react';
import { lazyWithTexts } from '@/i18n';
import { Outlet } from 'react-router';
import { useSyncEngine } from '@/account/sync';
import { LegalTermsGate } from '@/app/deepLinks/LegalTermsGate';
import { useDeepLinkNavigation } from '@/app/deepLinks/useDeepLinkNavigation';
import { useGlobalShortcuts } from '@/app/shortcuts/globalShortcuts';
import { shortcutKey } from '@/app/screenKit/shortcutKey';
import { useShortcutsDialog } from '@/app/shortcuts/useShortcutsDialog';
import { classNames } from '@/app/ui/classNames';
import { FEATURE_INVALIDATION } from '@/app/features';
import { AppHeader } from './AppHeader';
import { BottomNav } from './BottomNav';
import { Sidebar } from './Sidebar';
import { UpdatePanel } from './UpdatePanel';
import { NavItemsProvider, useNavItems } from './useNavItems';

// Both come with their first opening: the first page goes without them.
const CommandPalette = lazyWithTexts(() => import('@/app/search/CommandPalette').then((m) => ({ default: m.CommandPalette })));
const ShortcutsDialog = lazyWithTexts(() => import('@/app/shortcuts/ShortcutsDialog').then((m) => ({ default: m.ShortcutsDialog })));

// The frame of every business screen, and what runs while a business is open.
export function AppLayout() {
  return (
    <NavItemsProvider>
      <LayoutFrame />
    </NavItemsProvider>
  );
}

function useLayoutKeys(togglePalette: () => void): void {
  useEffect(() => {
    // The web view would otherwise leave full screen or stop loading on Escape; page handlers still get it.
    const cancelEscape = (event: KeyboardEvent) => {
      if (event.key === 'Escape') event.preventDefault();
    };
    const paletteKey = (event: KeyboardEvent) => {
      if ((event.ctrlKey || event.metaKey) && shortcutKey(event) === 'k') {
        event.preventDefault();
        togglePalette();
      }
    };
    window.addEventListener('keydown', cancelEscape, true);
    document.addEventListener('keydown', paletteKey);
    return () => {
      window.removeEventListener('keydown', cancelEscape, true);
      document.removeEventListener('keydown', paletteKey);
    };
  }, [togglePalette]);
}

function LayoutFrame() {
  useSyncEngine(FEATURE_INVALIDATION);
  useDeepLinkNavigation();
  useGlobalShortcuts();
  const { focused } = useNavItems();
  const shortcuts = useShortcutsDialog();
  const [paletteOpen, setPaletteOpen] = useState(false);
  const togglePalette = useCallback(() => setPaletteOpen((open) => !open), []);
  const closePalette = useCallback(() => setPaletteOpen(false), []);
  useLayoutKeys(togglePalette);

  return (
    <div
      data-testid="app-layout"
      data-focused={focused || undefined}
      className="app-viewport flex w-full overflow-hidden bg-page pt-[env(safe-area-inset-top)] pr-[env(safe-area-inset-right)] pl-[env(safe-area-inset-left)] text-fg"
    >
      {!focused && <Sidebar />}
      <div className="flex min-w-0 flex-1 flex-col">
        <AppHeader onSearchClick={() => setPaletteOpen(true)} minimal={focused} />
        <main
          data-testid="content"
          className={classNames('min-h-0 flex-1 overflow-y-auto', !focused && 'pb-[calc(4rem+env(safe-area-inset-bottom))] md:pb-0')}
        >
          <Outlet />
        </main>
      </div>
      {!focused && <BottomNav />}
      <Suspense fallback={null}>
        {shortcuts.open && <ShortcutsDialog open onClose={shortcuts.close} />}
        {!focused && paletteOpen && <CommandPalette open onClose={closePalette} />}
      </Suspense>
      <LegalTermsGate />
      <UpdatePanel />
    </div>
  );
}
