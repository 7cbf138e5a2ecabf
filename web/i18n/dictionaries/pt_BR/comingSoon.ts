export default {
  'comingSoon.title': 'Em breve',
  'comingSoon.description': 'Esta seção chega em uma próxima versão',
};
