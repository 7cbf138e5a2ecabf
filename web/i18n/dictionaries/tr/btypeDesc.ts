export default {
  'btypeDesc.retail': 'Satış, kasa, stok, indirimler',
  'btypeDesc.wholesale': 'Toptan tedarik, mağaza müşteriler',
  'btypeDesc.pharmacy': 'Son kullanma tarihleri, partiler, reçeteler',
  'btypeDesc.auto_parts': 'Satış, kasa, stok, indirimler',
  'btypeDesc.food': 'Satış, kasa, stok, indirimler',
  'btypeDesc.cafe': 'Satış, kasa, stok, indirimler',
  'btypeDesc.production': 'Toptan tedarik, mağaza müşteriler',
  'btypeDesc.cargo': 'Taşıma siparişleri, sürücüler, rotalar',
};
