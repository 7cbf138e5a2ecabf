export default {
  'legal.terms': 'Nutzungsbedingungen',
  'legal.privacy': 'Datenschutzerklärung',
  'legal.and': 'und',
  'legal.gate.title': 'Nutzungsbedingungen aktualisiert',
  'legal.gate.readFull': 'Vollständigen Text lesen →',
  'legal.gate.checkboxLabel': 'Ich habe die aktualisierten Nutzungsbedingungen gelesen und stimme zu',
  'legal.gate.agree': 'Zustimmen und fortfahren',
  'legal.gate.agreeing': 'Wird gespeichert…',
};
