export default {
  'action.save': '저장',
  'action.cancel': '취소',
  'action.delete': '삭제',
  'action.edit': '수정',
  'action.add': '추가',
  'action.search': '검색',
  'action.export': '내보내기',
  'action.import': '가져오기',
  'action.back': '뒤로',
  'action.close': '닫기',
  'action.confirm': '확인',
  'action.refresh': '새로고침',
};
