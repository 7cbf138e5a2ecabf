export default {
  'unsaved.title': 'Cambios sin guardar',
  'unsaved.desc': 'Tiene cambios sin guardar. ¿Salir sin guardar?',
  'unsaved.stay': 'Quedarse',
  'unsaved.leave': 'Salir sin guardar',
};
