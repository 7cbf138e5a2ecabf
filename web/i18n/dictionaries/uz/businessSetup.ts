export default {
  'businessSetup.title': 'Biznes yaratish',
  'businessSetup.description': 'Biznes nomi va turini kiriting',
  'businessSetup.businessName': 'Biznes nomi',
  'businessSetup.businessName.placeholder': 'Masalan, «Qulay» do\'koni',
  'businessSetup.businessType': 'Biznes turi',
  'businessSetup.create': 'Biznes yaratish',
};
