export default {
  'comingSoon.title': 'قريبًا',
  'comingSoon.description': 'سيتوفر هذا القسم في إصدار قادم',
};
