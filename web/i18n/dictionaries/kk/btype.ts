export default {
  'btype.retail': 'Бөлшек сауда дүкені',
  'btype.wholesale': 'Көтерме қойма',
  'btype.pharmacy': 'Дәріхана',
  'btype.auto_parts': 'Автобөлшектер',
  'btype.food': 'Азық-түлік дүкені',
  'btype.cafe': 'Кафе / Мейрамхана',
  'btype.production': 'Өндіріс',
  'btype.cargo': 'Карго / Логистика',
};
