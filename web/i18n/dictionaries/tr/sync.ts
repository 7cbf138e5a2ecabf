export default {
  'sync.offline': 'Çevrimdışı',
  'sync.online': 'Senkronize',
  'sync.syncing': 'Senkronize ediliyor…',
  'sync.error': 'Senkronizasyon hatası',
  'sync.phase.migrating': 'Veritabanı hazırlanıyor…',
  'sync.phase.reading': 'Yerel veriler okunuyor…',
  'sync.phase.uploading': 'Değişiklikler gönderiliyor…',
  'sync.phase.pulling': 'Sunucudan veriler alınıyor…',
  'sync.phase.done': 'Senkronizasyon tamamlandı',
};
