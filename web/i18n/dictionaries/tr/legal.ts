export default {
  'legal.terms': 'Kullanım Koşulları',
  'legal.privacy': 'Gizlilik Politikası',
  'legal.and': 've',
  'legal.gate.title': 'Kullanım Koşulları güncellendi',
  'legal.gate.readFull': 'Belgenin tamamını okuyun →',
  'legal.gate.checkboxLabel': 'Güncellenen Kullanım Koşullarını okudum ve kabul ediyorum',
  'legal.gate.agree': 'Kabul et ve devam et',
  'legal.gate.agreeing': 'Kaydediliyor…',
};
