export default {
  'comingSoon.title': 'Coming soon',
  'comingSoon.description': 'This section arrives in a coming version',
};
