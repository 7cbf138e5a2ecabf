export default {
  'orders.title': 'Bestellungen',
  'orders.description': 'Kundenbestellungen über Ihre Seite',
  'orders.moveToCargo': 'An Zustellung übergeben',
};
