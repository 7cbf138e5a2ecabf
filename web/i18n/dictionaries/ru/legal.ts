export default {
  'legal.terms': 'Условия использования',
  'legal.privacy': 'Политика конфиденциальности',
  'legal.and': 'и',
  'legal.gate.title': 'Условия использования обновлены',
  'legal.gate.readFull': 'Читать полный текст →',
  'legal.gate.checkboxLabel': 'Я прочитал(а) и принимаю обновлённые Условия использования',
  'legal.gate.agree': 'Принять и продолжить',
  'legal.gate.agreeing': 'Сохранение…',
};
