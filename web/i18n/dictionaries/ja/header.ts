export default {
  'header.searchPlaceholder': '検索…',
  'header.notifications': '通知',
};
