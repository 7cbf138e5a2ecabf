export default {
  'table.empty': 'Veri yok',
};
