export default {
  'unsaved.title': 'Сақталмаған өзгерістер',
  'unsaved.desc': 'Сізде сақталмаған өзгерістер бар. Сақтамай шығасыз ба?',
  'unsaved.stay': 'Қалу',
  'unsaved.leave': 'Сақтамай шығу',
};
