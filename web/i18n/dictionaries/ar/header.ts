export default {
  'header.searchPlaceholder': 'بحث…',
  'header.notifications': 'الإشعارات',
};
