export default {
  'search.noSku': 'Без SKU',
  'search.supplier': 'Поставщик',
  'search.client': 'Покупатель',
  'search.order': 'Заказ',
  'search.crmClient': 'Клиент CRM',
  'search.expiredDays': 'Просрочено {days} дн. назад',
  'search.expiresToday': 'Истекает сегодня',
  'search.daysUntilExpiry': 'Осталось {days} дн.',
};
