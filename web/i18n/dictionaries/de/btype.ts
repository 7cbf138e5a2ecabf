export default {
  'btype.retail': 'Einzelhandel',
  'btype.wholesale': 'Großhandelslager',
  'btype.pharmacy': 'Apotheke',
  'btype.auto_parts': 'Autoteile',
  'btype.food': 'Lebensmittelgeschäft',
  'btype.cafe': 'Café / Restaurant',
  'btype.production': 'Produktion',
  'btype.cargo': 'Fracht / Logistik',
};
