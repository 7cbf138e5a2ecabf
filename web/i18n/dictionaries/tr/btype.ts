export default {
  'btype.retail': 'Perakende mağaza',
  'btype.wholesale': 'Toptan depo',
  'btype.pharmacy': 'Eczane',
  'btype.auto_parts': 'Oto yedek parça',
  'btype.food': 'Market',
  'btype.cafe': 'Kafe / Restoran',
  'btype.production': 'Üretim',
  'btype.cargo': 'Kargo / Lojistik',
};
