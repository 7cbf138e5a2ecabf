export default {
  'header.searchPlaceholder': 'Qidirish…',
  'header.notifications': 'Bildirishnomalar',
};
