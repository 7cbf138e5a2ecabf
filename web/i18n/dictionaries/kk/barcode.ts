export default {
  'barcode.error.noAccess': 'Камераға рұқсат жоқ',
  'barcode.error.noAccessCamera': 'Штрихкодтарды сканерлеу үшін баптауларда камераға рұқсат беріңіз',
  'barcode.modal.title': 'Штрихкодты сканерлеу',
  'barcode.modal.cancel': 'Болдырмау',
  'barcode.modal.scan': 'Сканерлеу',
};
