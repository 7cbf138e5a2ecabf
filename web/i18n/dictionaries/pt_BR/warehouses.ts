export default {
  'warehouses.title': 'Depósitos',
  'warehouses.description': 'Locais de armazenamento e seus estoques',
  'warehouses.add': 'Adicionar depósito',
  'warehouses.create': 'Criar depósito',
  'warehouses.empty.title': 'Nenhum depósito ainda',
  'warehouses.empty.description': 'Crie um depósito para receber e retirar mercadorias',
  'warehouses.stock.empty': 'Nenhum produto neste depósito',
  'warehouses.stock.selectWarehouse': 'Selecione um depósito',
  'warehouses.confirmDelete': 'Arquivar o depósito?',
  'warehouses.filter.active': 'Ativos',
  'warehouses.filter.archived': 'Arquivados',
  'warehouses.filter.all': 'Todos',
};
