export default {
  'orders.title': 'Pedidos',
  'orders.description': 'Pedidos de clientes desde su página',
  'orders.moveToCargo': 'Enviar a entrega',
};
