export default {
  'unsaved.title': 'Saqlanmagan o\'zgarishlar',
  'unsaved.desc': 'Sizda saqlanmagan o\'zgarishlar bor. Saqlamasdan chiqasizmi?',
  'unsaved.stay': 'Qolish',
  'unsaved.leave': 'Saqlamasdan chiqish',
};
