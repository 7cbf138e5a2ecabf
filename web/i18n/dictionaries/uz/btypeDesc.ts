export default {
  'btypeDesc.retail': 'Savdo, kassa, qoldiqlar, chegirmalar',
  'btypeDesc.wholesale': 'Ulgurji yetkazib berish, mijoz-do\'konlar',
  'btypeDesc.pharmacy': 'Yaroqlilik muddatlari, seriyalar, retseptlar',
  'btypeDesc.auto_parts': 'Savdo, kassa, qoldiqlar, chegirmalar',
  'btypeDesc.food': 'Savdo, kassa, qoldiqlar, chegirmalar',
  'btypeDesc.cafe': 'Savdo, kassa, qoldiqlar, chegirmalar',
  'btypeDesc.production': 'Ulgurji yetkazib berish, mijoz-do\'konlar',
  'btypeDesc.cargo': 'Tashish buyurtmalari, haydovchilar, yo\'nalishlar',
};
