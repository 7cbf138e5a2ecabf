export default {
  'legal.terms': 'Conditions d\'utilisation',
  'legal.privacy': 'Politique de confidentialité',
  'legal.and': 'et',
  'legal.gate.title': 'Conditions d\'utilisation mises à jour',
  'legal.gate.readFull': 'Lire le document complet →',
  'legal.gate.checkboxLabel': 'J\'ai lu et j\'accepte les Conditions d\'utilisation mises à jour',
  'legal.gate.agree': 'Accepter et continuer',
  'legal.gate.agreeing': 'Enregistrement…',
};
