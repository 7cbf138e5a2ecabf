export default {
  'debug.seed.title': 'Демо-деректер',
  'debug.seed.desc': 'Дерекқорды тауарлар мен операциялар мысалдарымен толтыру',
  'debug.seed.button': 'Толтыру',
  'debug.seed.success': 'Демо-деректер қосылды',
  'debug.clear.button': 'Дерекқорды тазалау',
  'debug.clear.success': 'Дерекқор тазаланды',
};
