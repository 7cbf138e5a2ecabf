export default {
  'comingSoon.title': 'Жақында',
  'comingSoon.description': 'Бұл бөлім келесі нұсқада пайда болады',
};
