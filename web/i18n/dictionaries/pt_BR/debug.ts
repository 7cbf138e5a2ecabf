export default {
  'debug.seed.title': 'Dados de demonstração',
  'debug.seed.desc': 'Preencher o banco com produtos e operações de exemplo',
  'debug.seed.button': 'Preencher',
  'debug.seed.success': 'Dados de demonstração adicionados',
  'debug.clear.button': 'Limpar banco de dados',
  'debug.clear.success': 'Banco de dados limpo',
};
