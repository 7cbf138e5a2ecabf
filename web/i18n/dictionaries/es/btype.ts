export default {
  'btype.retail': 'Tienda minorista',
  'btype.wholesale': 'Almacén mayorista',
  'btype.pharmacy': 'Farmacia',
  'btype.auto_parts': 'Recambios de automóvil',
  'btype.food': 'Tienda de alimentación',
  'btype.cafe': 'Cafetería / Restaurante',
  'btype.production': 'Producción',
  'btype.cargo': 'Carga / Logística',
};
