export default {
  'table.empty': 'データがありません',
};
