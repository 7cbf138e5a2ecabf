export default {
  'btypeDesc.retail': 'Ventas, caja, existencias, descuentos',
  'btypeDesc.wholesale': 'Suministro mayorista, tiendas como clientes',
  'btypeDesc.pharmacy': 'Fechas de caducidad, lotes, recetas',
  'btypeDesc.auto_parts': 'Ventas, caja, existencias, descuentos',
  'btypeDesc.food': 'Ventas, caja, existencias, descuentos',
  'btypeDesc.cafe': 'Ventas, caja, existencias, descuentos',
  'btypeDesc.production': 'Suministro mayorista, tiendas como clientes',
  'btypeDesc.cargo': 'Pedidos de transporte, conductores, rutas',
};
