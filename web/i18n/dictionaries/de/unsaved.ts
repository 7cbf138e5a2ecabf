export default {
  'unsaved.title': 'Ungespeicherte Änderungen',
  'unsaved.desc': 'Sie haben ungespeicherte Änderungen. Ohne Speichern verlassen?',
  'unsaved.stay': 'Bleiben',
  'unsaved.leave': 'Ohne Speichern verlassen',
};
