export default {
  'btypeDesc.retail': 'Vendas, caixa, estoque, descontos',
  'btypeDesc.wholesale': 'Fornecimento no atacado, lojas como clientes',
  'btypeDesc.pharmacy': 'Validades, lotes, receitas',
  'btypeDesc.auto_parts': 'Vendas, caixa, estoque, descontos',
  'btypeDesc.food': 'Vendas, caixa, estoque, descontos',
  'btypeDesc.cafe': 'Vendas, caixa, estoque, descontos',
  'btypeDesc.production': 'Fornecimento no atacado, lojas como clientes',
  'btypeDesc.cargo': 'Pedidos de transporte, motoristas, rotas',
};
