export default {
  'expiry.page.title': 'Controle de validade',
  'expiry.page.description': 'Lotes perto do vencimento ou vencidos',
};
