export default {
  'legal.terms': '利用規約',
  'legal.privacy': 'プライバシーポリシー',
  'legal.and': 'および',
  'legal.gate.title': '利用規約が更新されました',
  'legal.gate.readFull': '全文を読む →',
  'legal.gate.checkboxLabel': '更新された利用規約を読み、同意します',
  'legal.gate.agree': '同意して続ける',
  'legal.gate.agreeing': '保存中…',
};
