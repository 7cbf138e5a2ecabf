// What feature screens take from the application frame: the page frame, permissions, modules, shortcuts,
// the search text handed over by the palette, and signing out.
export { PageLayout, type PageAction, type PageLayoutProps } from './PageLayout';
export { usePermission, useGrantedTest, type GrantedTest } from './usePermission';
export { useModuleEnabled } from './useModuleEnabled';
export { useShortcuts, SEQUENCE_TIMEOUT_MS, type Shortcut } from './useShortcuts';
export { usePresearch } from './usePresearch';
export { useSignOut } from './useSignOut';
export { registerTablesChanged, tablesChanged, tablesChangedAfterPaint } from './tablesChanged';
export { useViewMode, type ViewMode } from './useViewMode';
