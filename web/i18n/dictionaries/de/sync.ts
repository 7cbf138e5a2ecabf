export default {
  'sync.offline': 'Offline',
  'sync.online': 'Synchronisiert',
  'sync.syncing': 'Wird synchronisiert…',
  'sync.error': 'Synchronisierungsfehler',
  'sync.phase.migrating': 'Datenbank wird vorbereitet…',
  'sync.phase.reading': 'Lokale Daten werden gelesen…',
  'sync.phase.uploading': 'Änderungen werden gesendet…',
  'sync.phase.pulling': 'Daten werden vom Server geladen…',
  'sync.phase.done': 'Synchronisierung abgeschlossen',
};
