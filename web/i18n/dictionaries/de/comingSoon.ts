export default {
  'comingSoon.title': 'Demnächst',
  'comingSoon.description': 'Dieser Bereich kommt in einer der nächsten Versionen',
};
