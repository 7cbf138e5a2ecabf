export default {
  'header.searchPlaceholder': 'Іздеу…',
  'header.notifications': 'Хабарландырулар',
};
