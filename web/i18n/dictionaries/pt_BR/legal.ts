export default {
  'legal.terms': 'Termos de Uso',
  'legal.privacy': 'Política de Privacidade',
  'legal.and': 'e',
  'legal.gate.title': 'Termos de Uso atualizados',
  'legal.gate.readFull': 'Ler o documento completo →',
  'legal.gate.checkboxLabel': 'Li e concordo com os Termos de Uso atualizados',
  'legal.gate.agree': 'Concordar e continuar',
  'legal.gate.agreeing': 'Salvando…',
};
