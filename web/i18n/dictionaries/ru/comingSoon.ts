export default {
  'comingSoon.title': 'Скоро',
  'comingSoon.description': 'Этот раздел появится в следующей версии',
};
