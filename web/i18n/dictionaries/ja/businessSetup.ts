export default {
  'businessSetup.title': 'ビジネスを作成',
  'businessSetup.description': 'ビジネス名と業種を入力してください',
  'businessSetup.businessName': 'ビジネス名',
  'businessSetup.businessName.placeholder': '例：さくら商店',
  'businessSetup.businessType': '業種',
  'businessSetup.create': 'ビジネスを作成',
};
