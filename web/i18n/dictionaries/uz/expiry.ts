export default {
  'expiry.page.title': 'Muddatlar nazorati',
  'expiry.page.description': 'Yaroqlilik muddati tugayotgan va tugagan partiyalar',
};
