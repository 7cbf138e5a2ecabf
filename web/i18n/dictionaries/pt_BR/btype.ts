export default {
  'btype.retail': 'Varejo',
  'btype.wholesale': 'Atacado',
  'btype.pharmacy': 'Farmácia',
  'btype.auto_parts': 'Autopeças',
  'btype.food': 'Mercearia',
  'btype.cafe': 'Café / Restaurante',
  'btype.production': 'Produção',
  'btype.cargo': 'Cargas / Logística',
};
