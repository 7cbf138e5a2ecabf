export default {
  'locale.ru': '俄语',
  'locale.en': '英语',
  'locale.kk': '哈萨克语',
  'locale.uz': '乌兹别克语',
  'locale.zh': '中文',
};
