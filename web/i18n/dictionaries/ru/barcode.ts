export default {
  'barcode.error.noAccess': 'Нет доступа к камере',
  'barcode.error.noAccessCamera': 'Разрешите доступ к камере в настройках, чтобы сканировать штрихкоды',
  'barcode.modal.title': 'Сканирование штрихкода',
  'barcode.modal.cancel': 'Отмена',
  'barcode.modal.scan': 'Наведите камеру на штрихкод',
};
