export default {
  'table.empty': 'Нет данных',
};
