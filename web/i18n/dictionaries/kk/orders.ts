export default {
  'orders.title': 'Тапсырыстар',
  'orders.description': 'Бетіңізден түскен сатып алушы тапсырыстары',
  'orders.moveToCargo': 'Жеткізуге беру',
};
