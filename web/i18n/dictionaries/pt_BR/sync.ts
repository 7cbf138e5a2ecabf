export default {
  'sync.offline': 'Offline',
  'sync.online': 'Sincronizado',
  'sync.syncing': 'Sincronizando…',
  'sync.error': 'Erro de sincronização',
  'sync.phase.migrating': 'Preparando o banco de dados…',
  'sync.phase.reading': 'Lendo dados locais…',
  'sync.phase.uploading': 'Enviando alterações…',
  'sync.phase.pulling': 'Baixando dados do servidor…',
  'sync.phase.done': 'Sincronização concluída',
};
