export default {
  'confirm.title': 'Confirmation',
  'confirm.message': 'Are you sure?',
  'confirm.btn.confirm': 'Confirm',
  'confirm.btn.cancel': 'Cancel',
};
