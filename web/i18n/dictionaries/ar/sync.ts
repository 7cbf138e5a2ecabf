export default {
  'sync.offline': 'غير متصل',
  'sync.online': 'تمت المزامنة',
  'sync.syncing': 'جارٍ المزامنة…',
  'sync.error': 'خطأ في المزامنة',
  'sync.phase.migrating': 'جارٍ تجهيز قاعدة البيانات…',
  'sync.phase.reading': 'جارٍ قراءة البيانات المحلية…',
  'sync.phase.uploading': 'جارٍ إرسال التغييرات…',
  'sync.phase.pulling': 'جارٍ تنزيل البيانات من الخادم…',
  'sync.phase.done': 'اكتملت المزامنة',
};
