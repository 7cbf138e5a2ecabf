export default {
  'header.searchPlaceholder': 'Поиск…',
  'header.notifications': 'Уведомления',
};
