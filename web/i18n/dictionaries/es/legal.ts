export default {
  'legal.terms': 'Términos de uso',
  'legal.privacy': 'Política de privacidad',
  'legal.and': 'y',
  'legal.gate.title': 'Términos de uso actualizados',
  'legal.gate.readFull': 'Leer el documento completo →',
  'legal.gate.checkboxLabel': 'He leído y acepto los Términos de uso actualizados',
  'legal.gate.agree': 'Aceptar y continuar',
  'legal.gate.agreeing': 'Guardando…',
};
