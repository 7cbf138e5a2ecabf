export default {
  'sync.offline': 'Sin conexión',
  'sync.online': 'Sincronizado',
  'sync.syncing': 'Sincronizando…',
  'sync.error': 'Error de sincronización',
  'sync.phase.migrating': 'Preparando la base de datos…',
  'sync.phase.reading': 'Leyendo datos locales…',
  'sync.phase.uploading': 'Enviando cambios…',
  'sync.phase.pulling': 'Descargando datos del servidor…',
  'sync.phase.done': 'Sincronización completada',
};
