export default {
  'action.save': 'حفظ',
  'action.cancel': 'إلغاء',
  'action.delete': 'حذف',
  'action.edit': 'تعديل',
  'action.add': 'إضافة',
  'action.search': 'بحث',
  'action.export': 'تصدير',
  'action.import': 'استيراد',
  'action.back': 'رجوع',
  'action.close': 'إغلاق',
  'action.confirm': 'تأكيد',
  'action.refresh': 'تحديث',
};
