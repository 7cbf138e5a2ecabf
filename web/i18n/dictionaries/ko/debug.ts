export default {
  'debug.seed.title': '데모 데이터',
  'debug.seed.desc': '예시 상품과 입출고로 데이터베이스를 채웁니다',
  'debug.seed.button': '채우기',
  'debug.seed.success': '데모 데이터를 추가했습니다',
  'debug.clear.button': '데이터베이스 비우기',
  'debug.clear.success': '데이터베이스를 비웠습니다',
};
