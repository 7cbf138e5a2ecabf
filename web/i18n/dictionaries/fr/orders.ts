export default {
  'orders.title': 'Commandes',
  'orders.description': 'Commandes des clients depuis votre page',
  'orders.moveToCargo': 'Transmettre à la livraison',
};
