export default {
  'businessSetup.title': 'Crear un negocio',
  'businessSetup.description': 'Indique el nombre y el tipo del negocio',
  'businessSetup.businessName': 'Nombre del negocio',
  'businessSetup.businessName.placeholder': 'Por ejemplo, Tienda La Esquina',
  'businessSetup.businessType': 'Tipo de negocio',
  'businessSetup.create': 'Crear negocio',
};
