export default {
  'header.searchPlaceholder': 'Suchen…',
  'header.notifications': 'Benachrichtigungen',
};
