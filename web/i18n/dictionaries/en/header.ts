export default {
  'header.searchPlaceholder': 'Search…',
  'header.notifications': 'Notifications',
};
