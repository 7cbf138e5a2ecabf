export default {
  'btypeDesc.retail': '销售、收银、库存、折扣',
  'btypeDesc.wholesale': '批发供货、门店客户',
  'btypeDesc.pharmacy': '保质期、批次、处方',
  'btypeDesc.auto_parts': '销售、收银、库存、折扣',
  'btypeDesc.food': '销售、收银、库存、折扣',
  'btypeDesc.cafe': '销售、收银、库存、折扣',
  'btypeDesc.production': '批发供货、门店客户',
  'btypeDesc.cargo': '运输订单、司机、路线',
};
