export default {
  'action.save': 'Salvar',
  'action.cancel': 'Cancelar',
  'action.delete': 'Excluir',
  'action.edit': 'Editar',
  'action.add': 'Adicionar',
  'action.search': 'Buscar',
  'action.export': 'Exportar',
  'action.import': 'Importar',
  'action.back': 'Voltar',
  'action.close': 'Fechar',
  'action.confirm': 'Confirmar',
  'action.refresh': 'Atualizar',
};
