export default {
  'comingSoon.title': 'Tez orada',
  'comingSoon.description': 'Bu bo\'lim keyingi versiyada paydo bo\'ladi',
};
