export default {
  'expiry.page.title': 'Haltbarkeitskontrolle',
  'expiry.page.description': 'Chargen kurz vor oder nach Ablauf der Haltbarkeit',
};
