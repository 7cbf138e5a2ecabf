export default {
  'businessSetup.title': 'Business setup',
  'businessSetup.description': 'Enter the business name and type',
  'businessSetup.businessName': 'Business name',
  'businessSetup.businessName.placeholder': 'For example, Corner Shop',
  'businessSetup.businessType': 'Business type',
  'businessSetup.create': 'Create business',
};
