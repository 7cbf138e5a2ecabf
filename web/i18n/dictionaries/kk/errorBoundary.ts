export default {
  'errorBoundary.title': 'Бірдеңе дұрыс болмады',
  'errorBoundary.retry': 'Қайталау',
};
