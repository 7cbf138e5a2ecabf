export default {
  'barcode.error.noAccess': '카메라에 접근할 수 없습니다',
  'barcode.error.noAccessCamera': '바코드를 스캔하려면 설정에서 카메라 접근을 허용하세요',
  'barcode.modal.title': '바코드 스캔',
  'barcode.modal.cancel': '취소',
  'barcode.modal.scan': '스캔',
};
