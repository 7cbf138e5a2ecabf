export default {
  'header.searchPlaceholder': '검색…',
  'header.notifications': '알림',
};
