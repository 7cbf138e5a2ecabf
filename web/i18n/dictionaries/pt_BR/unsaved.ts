export default {
  'unsaved.title': 'Alterações não salvas',
  'unsaved.desc': 'Você tem alterações não salvas. Sair sem salvar?',
  'unsaved.stay': 'Ficar',
  'unsaved.leave': 'Sair sem salvar',
};
