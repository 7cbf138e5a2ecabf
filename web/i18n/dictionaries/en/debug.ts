export default {
  'debug.seed.title': 'Demo data',
  'debug.seed.desc': 'Fill the database with sample products and operations',
  'debug.seed.button': 'Fill',
  'debug.seed.success': 'Demo data added',
  'debug.clear.button': 'Clear database',
  'debug.clear.success': 'Database cleared',
};
