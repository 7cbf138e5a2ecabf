export default {
  'payment.cash': 'Наличные',
  'payment.card': 'Карта',
  'payment.account': 'На счёт',
};
