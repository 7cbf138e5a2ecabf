export default {
  'header.searchPlaceholder': 'Ara…',
  'header.notifications': 'Bildirimler',
};
