export default {
  'expiry.page.title': 'Son kullanma takibi',
  'expiry.page.description': 'Son kullanma tarihi yaklaşan ve geçen partiler',
};
