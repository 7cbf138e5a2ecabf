export default {
  'barcode.error.noAccess': 'Камера недоступна',
  'barcode.error.noAccessCamera': 'Нет доступа к камере',
  'barcode.modal.title': 'Сканирование штрихкода',
  'barcode.modal.cancel': 'Отмена',
  'barcode.modal.scan': 'Сканировать',
};
