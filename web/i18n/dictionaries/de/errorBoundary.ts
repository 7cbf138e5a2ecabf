export default {
  'errorBoundary.title': 'Etwas ist schiefgelaufen',
  'errorBoundary.retry': 'Erneut versuchen',
};
