export default {
  'table.empty': 'No hay datos',
};
