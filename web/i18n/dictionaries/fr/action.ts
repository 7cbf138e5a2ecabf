export default {
  'action.save': 'Enregistrer',
  'action.cancel': 'Annuler',
  'action.delete': 'Supprimer',
  'action.edit': 'Modifier',
  'action.add': 'Ajouter',
  'action.search': 'Rechercher',
  'action.export': 'Exporter',
  'action.import': 'Importer',
  'action.back': 'Retour',
  'action.close': 'Fermer',
  'action.confirm': 'Confirmer',
  'action.refresh': 'Actualiser',
};
