export default {
  'locale.ru': 'ロシア語',
  'locale.en': '英語',
  'locale.kk': 'カザフ語',
  'locale.uz': 'ウズベク語',
};
