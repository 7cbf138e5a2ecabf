export default {
  'sync.offline': 'Oflayn',
  'sync.online': 'Sinxronlandi',
  'sync.syncing': 'Sinxronlanmoqda…',
  'sync.error': 'Sinxronlash xatosi',
  'sync.phase.migrating': 'Ma\'lumotlar bazasi tayyorlanmoqda…',
  'sync.phase.reading': 'Mahalliy ma\'lumotlar o\'qilmoqda…',
  'sync.phase.uploading': 'O\'zgarishlar yuborilmoqda…',
  'sync.phase.pulling': 'Serverdan ma\'lumotlar olinmoqda…',
  'sync.phase.done': 'Sinxronlash yakunlandi',
};
