export default {
  'errorBoundary.title': 'Nimadir noto\'g\'ri ketdi',
  'errorBoundary.retry': 'Qayta urinish',
};
