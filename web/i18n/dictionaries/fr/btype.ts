export default {
  'btype.retail': 'Commerce de détail',
  'btype.wholesale': 'Entrepôt de gros',
  'btype.pharmacy': 'Pharmacie',
  'btype.auto_parts': 'Pièces auto',
  'btype.food': 'Épicerie',
  'btype.cafe': 'Café / Restaurant',
  'btype.production': 'Production',
  'btype.cargo': 'Transport / Logistique',
};
