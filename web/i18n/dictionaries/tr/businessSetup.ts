export default {
  'businessSetup.title': 'İşletme oluştur',
  'businessSetup.description': 'İşletme adını ve türünü girin',
  'businessSetup.businessName': 'İşletme adı',
  'businessSetup.businessName.placeholder': 'Örneğin, Köşe Market',
  'businessSetup.businessType': 'İşletme türü',
  'businessSetup.create': 'İşletme oluştur',
};
