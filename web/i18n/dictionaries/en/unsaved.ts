export default {
  'unsaved.title': 'Unsaved changes',
  'unsaved.desc': 'You have unsaved changes. Leave without saving?',
  'unsaved.stay': 'Stay',
  'unsaved.leave': 'Leave without saving',
};
