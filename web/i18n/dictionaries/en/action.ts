export default {
  'action.save': 'Save',
  'action.cancel': 'Cancel',
  'action.delete': 'Delete',
  'action.edit': 'Edit',
  'action.add': 'Add',
  'action.search': 'Search',
  'action.export': 'Export',
  'action.import': 'Import',
  'action.back': 'Back',
  'action.close': 'Close',
  'action.confirm': 'Confirm',
  'action.refresh': 'Refresh',
};
