export default {
  'legal.terms': 'Пайдалану шарттары',
  'legal.privacy': 'Құпиялылық саясаты',
  'legal.and': 'және',
  'legal.gate.title': 'Пайдалану шарттары жаңартылды',
  'legal.gate.readFull': 'Толық мәтінді оқу →',
  'legal.gate.checkboxLabel': 'Жаңартылған Пайдалану шарттарын оқыдым және қабылдаймын',
  'legal.gate.agree': 'Қабылдау және жалғастыру',
  'legal.gate.agreeing': 'Сақталуда…',
};
