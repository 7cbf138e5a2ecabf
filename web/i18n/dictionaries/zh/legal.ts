export default {
  'legal.terms': '使用条款',
  'legal.privacy': '隐私政策',
  'legal.and': '和',
  'legal.gate.title': '使用条款已更新',
  'legal.gate.readFull': '阅读全文 →',
  'legal.gate.checkboxLabel': '我已阅读并同意更新后的使用条款',
  'legal.gate.agree': '同意并继续',
  'legal.gate.agreeing': '正在保存…',
};
