export default {
  'expiry.page.title': 'Suivi des péremptions',
  'expiry.page.description': 'Lots proches ou au-delà de leur date de péremption',
};
