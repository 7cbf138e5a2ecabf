export default {
  'expiry.page.title': 'Control de caducidad',
  'expiry.page.description': 'Lotes próximos a caducar o caducados',
};
