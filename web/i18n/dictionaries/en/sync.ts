export default {
  'sync.offline': 'Offline',
  'sync.online': 'Synced',
  'sync.syncing': 'Syncing…',
  'sync.error': 'Sync error',
  'sync.phase.migrating': 'Preparing the database…',
  'sync.phase.reading': 'Reading local data…',
  'sync.phase.uploading': 'Uploading changes…',
  'sync.phase.pulling': 'Downloading data from the server…',
  'sync.phase.done': 'Sync complete',
  'sync.queueFailed': 'The change was not saved: it could not be queued for sync.',
};
