export default {
  'btypeDesc.retail': 'Ventes, caisse, stocks, remises',
  'btypeDesc.wholesale': 'Ventes en gros, magasins clients',
  'btypeDesc.pharmacy': 'Péremptions, lots, ordonnances',
  'btypeDesc.auto_parts': 'Ventes, caisse, stocks, remises',
  'btypeDesc.food': 'Ventes, caisse, stocks, remises',
  'btypeDesc.cafe': 'Ventes, caisse, stocks, remises',
  'btypeDesc.production': 'Ventes en gros, magasins clients',
  'btypeDesc.cargo': 'Commandes de transport, chauffeurs, itinéraires',
};
