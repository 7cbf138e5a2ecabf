export default {
  'btype.retail': 'Retail store',
  'btype.wholesale': 'Wholesale warehouse',
  'btype.pharmacy': 'Pharmacy',
  'btype.auto_parts': 'Auto parts',
  'btype.food': 'Grocery store',
  'btype.cafe': 'Cafe / Restaurant',
  'btype.production': 'Production',
  'btype.cargo': 'Cargo / Logistics',
};
