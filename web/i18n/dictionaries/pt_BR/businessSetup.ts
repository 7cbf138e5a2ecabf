export default {
  'businessSetup.title': 'Criar negócio',
  'businessSetup.description': 'Informe o nome e o tipo do negócio',
  'businessSetup.businessName': 'Nome do negócio',
  'businessSetup.businessName.placeholder': 'Por exemplo, Mercadinho da Esquina',
  'businessSetup.businessType': 'Tipo de negócio',
  'businessSetup.create': 'Criar negócio',
};
