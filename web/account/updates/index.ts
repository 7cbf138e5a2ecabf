// The update check and the minimum-version gate.
export { VersionGate } from './VersionGate';
export { useAppUpdate, useUpdateCheck, type AppUpdate } from './useAppUpdate';
export { useUpdateStore, type UpdateStatus } from './updateStore';
export { UpdateActions } from './UpdateActions';
export { compareVersions, parseVersion, type VersionLevel } from './versions';
export type { UpdateRecord } from './updater';
