export default {
  'businessSetup.title': 'Unternehmen anlegen',
  'businessSetup.description': 'Geben Sie Name und Art des Unternehmens an',
  'businessSetup.businessName': 'Name des Unternehmens',
  'businessSetup.businessName.placeholder': 'Zum Beispiel: Eckladen Müller',
  'businessSetup.businessType': 'Art des Unternehmens',
  'businessSetup.create': 'Unternehmen anlegen',
};
