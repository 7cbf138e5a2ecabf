export default {
  'confirm.title': 'Bestätigung',
  'confirm.message': 'Sind Sie sicher?',
  'confirm.btn.confirm': 'Bestätigen',
  'confirm.btn.cancel': 'Abbrechen',
};
