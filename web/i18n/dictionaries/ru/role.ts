export default {
  'role.sys.owner': 'Владелец',
  'role.sys.manager': 'Менеджер',
  'role.sys.cashier': 'Кассир',
  'role.sys.warehouse': 'Кладовщик',
};
