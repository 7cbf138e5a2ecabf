export default {
  'unsaved.title': '저장하지 않은 변경 사항',
  'unsaved.desc': '저장하지 않은 변경 사항이 있습니다. 저장하지 않고 나갈까요?',
  'unsaved.stay': '머무르기',
  'unsaved.leave': '저장하지 않고 나가기',
};
