export { useGlobalShortcuts, GLOBAL_SEQUENCES } from './globalShortcuts';
export { useShortcutsDialog } from './useShortcutsDialog';
export { ShortcutsDialog } from './ShortcutsDialog';
