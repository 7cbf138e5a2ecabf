export default {
  'comingSoon.title': 'Yakında',
  'comingSoon.description': 'Bu bölüm sonraki bir sürümde gelecek',
};
