export default {
  'table.empty': 'لا توجد بيانات',
};
