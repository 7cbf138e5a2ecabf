export default {
  'businessSetup.title': 'إنشاء نشاط تجاري',
  'businessSetup.description': 'أدخل اسم النشاط ونوعه',
  'businessSetup.businessName': 'اسم النشاط التجاري',
  'businessSetup.businessName.placeholder': 'مثال: متجر الركن',
  'businessSetup.businessType': 'نوع النشاط',
  'businessSetup.create': 'إنشاء النشاط',
};
