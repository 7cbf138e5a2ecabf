export default {
  'legal.terms': 'شروط الاستخدام',
  'legal.privacy': 'سياسة الخصوصية',
  'legal.and': 'و',
  'legal.gate.title': 'تم تحديث شروط الاستخدام',
  'legal.gate.readFull': 'اقرأ النص الكامل →',
  'legal.gate.checkboxLabel': 'قرأت شروط الاستخدام المحدّثة وأوافق عليها',
  'legal.gate.agree': 'الموافقة والمتابعة',
  'legal.gate.agreeing': 'جارٍ الحفظ…',
};
