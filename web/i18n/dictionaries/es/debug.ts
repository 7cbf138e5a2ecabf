export default {
  'debug.seed.title': 'Datos de demostración',
  'debug.seed.desc': 'Rellenar la base de datos con productos y operaciones de ejemplo',
  'debug.seed.button': 'Rellenar',
  'debug.seed.success': 'Datos de demostración añadidos',
  'debug.clear.button': 'Borrar base de datos',
  'debug.clear.success': 'Base de datos borrada',
};
