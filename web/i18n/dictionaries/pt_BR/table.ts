export default {
  'table.empty': 'Sem dados',
};
