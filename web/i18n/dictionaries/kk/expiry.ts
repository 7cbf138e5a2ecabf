export default {
  'expiry.page.title': 'Мерзімдерді бақылау',
  'expiry.page.description': 'Жарамдылық мерзімі бітіп жатқан және біткен партиялар',
};
