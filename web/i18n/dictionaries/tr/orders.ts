export default {
  'orders.title': 'Siparişler',
  'orders.description': 'Sayfanızdan gelen müşteri siparişleri',
  'orders.moveToCargo': 'Teslimata gönder',
};
