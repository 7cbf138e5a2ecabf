export default {
  'unsaved.title': 'Modifications non enregistrées',
  'unsaved.desc': 'Vous avez des modifications non enregistrées. Quitter sans enregistrer ?',
  'unsaved.stay': 'Rester',
  'unsaved.leave': 'Quitter sans enregistrer',
};
