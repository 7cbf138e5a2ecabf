export default {
  'legal.terms': '이용약관',
  'legal.privacy': '개인정보 처리방침',
  'legal.and': '및',
  'legal.gate.title': '이용약관이 변경되었습니다',
  'legal.gate.readFull': '전문 보기 →',
  'legal.gate.checkboxLabel': '변경된 이용약관을 읽었으며 동의합니다',
  'legal.gate.agree': '동의하고 계속',
  'legal.gate.agreeing': '저장 중…',
};
