export default {
  'table.empty': 'Aucune donnée',
};
