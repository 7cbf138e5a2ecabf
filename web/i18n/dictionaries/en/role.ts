export default {
  'role.sys.owner': 'Owner',
  'role.sys.manager': 'Manager',
  'role.sys.cashier': 'Cashier',
  'role.sys.warehouse': 'Storekeeper',
};
