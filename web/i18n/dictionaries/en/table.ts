export default {
  'table.empty': 'No data',
};
