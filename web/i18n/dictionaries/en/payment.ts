export default {
  'payment.cash': 'Cash',
  'payment.card': 'Card',
  'payment.account': 'On account',
};
