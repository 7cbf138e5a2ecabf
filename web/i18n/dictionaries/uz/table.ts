export default {
  'table.empty': 'Ma\'lumot yo\'q',
};
