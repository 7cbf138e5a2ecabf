export default {
  'header.searchPlaceholder': 'Buscar…',
  'header.notifications': 'Notificações',
};
