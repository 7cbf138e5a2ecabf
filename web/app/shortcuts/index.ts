export { useShortcuts, SEQUENCE_TIMEOUT_MS, type Shortcut } from './useShortcuts';
export { useGlobalShortcuts, GLOBAL_SEQUENCES } from './globalShortcuts';
export { useShortcutsDialog } from './useShortcutsDialog';
export { ShortcutsDialog } from './ShortcutsDialog';
