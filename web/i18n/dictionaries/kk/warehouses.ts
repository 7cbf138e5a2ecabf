export default {
  'warehouses.title': 'Қоймалар',
  'warehouses.description': 'Тауар сақтау орындары және олардың қалдықтары',
  'warehouses.add': 'Қойма қосу',
  'warehouses.create': 'Қойма құру',
  'warehouses.empty.title': 'Әзірге қоймалар жоқ',
  'warehouses.empty.description': 'Тауарды қабылдау және босату үшін қойма құрыңыз',
  'warehouses.stock.empty': 'Қоймада тауар жоқ',
  'warehouses.stock.selectWarehouse': 'Қойманы таңдаңыз',
  'warehouses.confirmDelete': 'Қойманы мұрағатқа жіберу керек пе?',
  'warehouses.filter.active': 'Белсенді',
  'warehouses.filter.archived': 'Мұрағат',
  'warehouses.filter.all': 'Барлығы',
};
