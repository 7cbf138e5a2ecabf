export default {
  'sync.offline': 'Offline',
  'sync.online': 'Synced',
  'sync.syncing': 'Syncing…',
  'sync.error': 'Sync error',
};
