export default {
  'table.empty': 'Деректер жоқ',
};
