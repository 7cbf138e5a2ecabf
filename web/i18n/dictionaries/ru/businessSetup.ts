export default {
  'businessSetup.title': 'Создание бизнеса',
  'businessSetup.description': 'Укажите название и тип бизнеса',
  'businessSetup.businessName': 'Название бизнеса',
  'businessSetup.businessName.placeholder': 'Например, Магазин «Уют»',
  'businessSetup.businessType': 'Тип бизнеса',
  'businessSetup.create': 'Создать бизнес',
};
