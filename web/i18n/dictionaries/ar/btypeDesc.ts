export default {
  'btypeDesc.retail': 'المبيعات ونقطة البيع والأرصدة والخصومات',
  'btypeDesc.wholesale': 'توريد بالجملة ومتاجر كعملاء',
  'btypeDesc.pharmacy': 'تواريخ الصلاحية والدفعات والوصفات',
  'btypeDesc.auto_parts': 'المبيعات ونقطة البيع والأرصدة والخصومات',
  'btypeDesc.food': 'المبيعات ونقطة البيع والأرصدة والخصومات',
  'btypeDesc.cafe': 'المبيعات ونقطة البيع والأرصدة والخصومات',
  'btypeDesc.production': 'توريد بالجملة ومتاجر كعملاء',
  'btypeDesc.cargo': 'طلبات النقل والسائقون والمسارات',
};
