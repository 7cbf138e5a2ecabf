export default {
  'action.save': 'Speichern',
  'action.cancel': 'Abbrechen',
  'action.delete': 'Löschen',
  'action.edit': 'Bearbeiten',
  'action.add': 'Hinzufügen',
  'action.search': 'Suchen',
  'action.export': 'Exportieren',
  'action.import': 'Importieren',
  'action.back': 'Zurück',
  'action.close': 'Schließen',
  'action.confirm': 'Bestätigen',
  'action.refresh': 'Aktualisieren',
};
