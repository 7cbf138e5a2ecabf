export default {
  'expiry.page.title': '期限管理',
  'expiry.page.description': '期限が近い・切れたロット',
};
