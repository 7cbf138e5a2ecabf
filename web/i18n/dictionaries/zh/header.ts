export default {
  'header.searchPlaceholder': '搜索…',
  'header.notifications': '通知',
};
