export default {
  'sync.offline': 'Hors ligne',
  'sync.online': 'Synchronisé',
  'sync.syncing': 'Synchronisation…',
  'sync.error': 'Erreur de synchronisation',
  'sync.phase.migrating': 'Préparation de la base de données…',
  'sync.phase.reading': 'Lecture des données locales…',
  'sync.phase.uploading': 'Envoi des modifications…',
  'sync.phase.pulling': 'Téléchargement des données du serveur…',
  'sync.phase.done': 'Synchronisation terminée',
};
