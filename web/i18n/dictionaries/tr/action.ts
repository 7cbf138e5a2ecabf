export default {
  'action.save': 'Kaydet',
  'action.cancel': 'İptal',
  'action.delete': 'Sil',
  'action.edit': 'Düzenle',
  'action.add': 'Ekle',
  'action.search': 'Ara',
  'action.export': 'Dışa aktar',
  'action.import': 'İçe aktar',
  'action.back': 'Geri',
  'action.close': 'Kapat',
  'action.confirm': 'Onayla',
  'action.refresh': 'Yenile',
};
