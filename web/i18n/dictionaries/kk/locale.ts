export default {
  'locale.ru': 'Орысша',
  'locale.en': 'Ағылшынша',
  'locale.kk': 'Қазақша',
  'locale.uz': 'Өзбекше',
};
