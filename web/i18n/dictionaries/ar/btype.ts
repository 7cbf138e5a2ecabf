export default {
  'btype.retail': 'متجر تجزئة',
  'btype.wholesale': 'مستودع جملة',
  'btype.pharmacy': 'صيدلية',
  'btype.auto_parts': 'قطع غيار السيارات',
  'btype.food': 'متجر مواد غذائية',
  'btype.cafe': 'مقهى / مطعم',
  'btype.production': 'إنتاج',
  'btype.cargo': 'الشحن / الخدمات اللوجستية',
};
