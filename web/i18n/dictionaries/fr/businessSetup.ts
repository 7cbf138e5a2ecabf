export default {
  'businessSetup.title': 'Créer une entreprise',
  'businessSetup.description': 'Indiquez le nom et le type de l\'entreprise',
  'businessSetup.businessName': 'Nom de l\'entreprise',
  'businessSetup.businessName.placeholder': 'Par exemple : Épicerie du Coin',
  'businessSetup.businessType': 'Type d\'activité',
  'businessSetup.create': 'Créer l\'entreprise',
};
