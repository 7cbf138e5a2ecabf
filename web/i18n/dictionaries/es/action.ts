export default {
  'action.save': 'Guardar',
  'action.cancel': 'Cancelar',
  'action.delete': 'Eliminar',
  'action.edit': 'Editar',
  'action.add': 'Añadir',
  'action.search': 'Buscar',
  'action.export': 'Exportar',
  'action.import': 'Importar',
  'action.back': 'Atrás',
  'action.close': 'Cerrar',
  'action.confirm': 'Confirmar',
  'action.refresh': 'Actualizar',
};
