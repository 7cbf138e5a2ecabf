export default {
  'expiry.page.title': 'مراقبة الصلاحية',
  'expiry.page.description': 'دفعات قاربت صلاحيتها على الانتهاء أو انتهت',
};
