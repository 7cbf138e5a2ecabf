export default {
  'expiry.page.title': '유통기한 관리',
  'expiry.page.description': '유통기한이 임박했거나 지난 로트',
};
