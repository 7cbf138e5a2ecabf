export default {
  'table.empty': 'Keine Daten',
};
