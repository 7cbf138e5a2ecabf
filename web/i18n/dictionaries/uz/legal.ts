export default {
  'legal.terms': 'Foydalanish shartlari',
  'legal.privacy': 'Maxfiylik siyosati',
  'legal.and': 'va',
  'legal.gate.title': 'Foydalanish shartlari yangilandi',
  'legal.gate.readFull': 'To\'liq matnni o\'qish →',
  'legal.gate.checkboxLabel': 'Yangilangan Foydalanish shartlarini o\'qidim va qabul qilaman',
  'legal.gate.agree': 'Qabul qilish va davom etish',
  'legal.gate.agreeing': 'Saqlanmoqda…',
};
