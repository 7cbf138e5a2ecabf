export default {
  'sync.offline': '오프라인',
  'sync.online': '동기화됨',
  'sync.syncing': '동기화 중…',
  'sync.error': '동기화 오류',
  'sync.phase.migrating': '데이터베이스 준비 중…',
  'sync.phase.reading': '로컬 데이터 읽는 중…',
  'sync.phase.uploading': '변경 사항 전송 중…',
  'sync.phase.pulling': '서버에서 데이터 받는 중…',
  'sync.phase.done': '동기화 완료',
};
