export default {
  'comingSoon.title': '即将推出',
  'comingSoon.description': '该板块将在后续版本中推出',
};
