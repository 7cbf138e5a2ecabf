export default {
  'btypeDesc.retail': '판매, 계산대, 재고, 할인',
  'btypeDesc.wholesale': '도매 공급, 매장 고객',
  'btypeDesc.pharmacy': '유통기한, 로트, 처방전',
  'btypeDesc.auto_parts': '판매, 계산대, 재고, 할인',
  'btypeDesc.food': '판매, 계산대, 재고, 할인',
  'btypeDesc.cafe': '판매, 계산대, 재고, 할인',
  'btypeDesc.production': '도매 공급, 매장 고객',
  'btypeDesc.cargo': '운송 주문, 기사, 경로',
};
