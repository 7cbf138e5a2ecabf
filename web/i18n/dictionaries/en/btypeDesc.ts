export default {
  'btypeDesc.retail': 'Sales, till, stock levels, discounts',
  'btypeDesc.wholesale': 'Wholesale supply, shop customers',
  'btypeDesc.pharmacy': 'Expiry dates, batches, prescriptions',
  'btypeDesc.auto_parts': 'Sales, till, stock levels, discounts',
  'btypeDesc.food': 'Sales, till, stock levels, discounts',
  'btypeDesc.cafe': 'Sales, till, stock levels, discounts',
  'btypeDesc.production': 'Wholesale supply, shop customers',
  'btypeDesc.cargo': 'Transport orders, drivers, routes',
};
