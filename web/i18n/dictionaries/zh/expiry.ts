export default {
  'expiry.page.title': '保质期管理',
  'expiry.page.description': '临期和已过期的批次',
};
