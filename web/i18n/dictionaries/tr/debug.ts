export default {
  'debug.seed.title': 'Demo veriler',
  'debug.seed.desc': 'Veritabanını örnek ürün ve işlemlerle doldur',
  'debug.seed.button': 'Doldur',
  'debug.seed.success': 'Demo veriler eklendi',
  'debug.clear.button': 'Veritabanını temizle',
  'debug.clear.success': 'Veritabanı temizlendi',
};
