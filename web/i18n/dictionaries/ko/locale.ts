export default {
  'locale.ru': '러시아어',
  'locale.en': '영어',
  'locale.kk': '카자흐어',
  'locale.uz': '우즈베크어',
  'locale.es': '스페인어',
  'locale.pt_BR': '포르투갈어 (브라질)',
  'locale.de': '독일어',
  'locale.fr': '프랑스어',
  'locale.zh': '중국어',
  'locale.ja': '일본어',
  'locale.ko': '한국어',
};
