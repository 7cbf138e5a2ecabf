export default {
  'btypeDesc.retail': '販売・レジ・在庫・割引',
  'btypeDesc.wholesale': '卸売・小売店向け取引',
  'btypeDesc.pharmacy': '使用期限・ロット・処方箋',
  'btypeDesc.auto_parts': '販売・レジ・在庫・割引',
  'btypeDesc.food': '販売・レジ・在庫・割引',
  'btypeDesc.cafe': '販売・レジ・在庫・割引',
  'btypeDesc.production': '卸売・小売店向け取引',
  'btypeDesc.cargo': '輸送注文・ドライバー・ルート',
};
