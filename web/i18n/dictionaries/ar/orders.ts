export default {
  'orders.title': 'الطلبات',
  'orders.description': 'طلبات العملاء من صفحتك',
  'orders.moveToCargo': 'نقل إلى التوصيل',
};
