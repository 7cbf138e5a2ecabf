export default {
  'orders.title': 'Pedidos',
  'orders.description': 'Pedidos de clientes pela sua página',
  'orders.moveToCargo': 'Enviar para entrega',
};
