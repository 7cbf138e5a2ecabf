export default {
  'header.searchPlaceholder': 'Rechercher…',
  'header.notifications': 'Notifications',
};
