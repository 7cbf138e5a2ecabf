export default {
  'debug.seed.title': 'بيانات تجريبية',
  'debug.seed.desc': 'ملء قاعدة البيانات بمنتجات وعمليات نموذجية',
  'debug.seed.button': 'ملء',
  'debug.seed.success': 'أُضيفت البيانات التجريبية',
  'debug.clear.button': 'مسح قاعدة البيانات',
  'debug.clear.success': 'تم مسح قاعدة البيانات',
};
