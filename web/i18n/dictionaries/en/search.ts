export default {
  'search.noSku': 'No SKU',
  'search.supplier': 'Supplier',
  'search.client': 'Buyer',
  'search.order': 'Order',
  'search.crmClient': 'CRM client',
  'search.expiredDays': 'Expired {days} d ago',
  'search.expiresToday': 'Expires today',
  'search.daysUntilExpiry': '{days} d left',
};
