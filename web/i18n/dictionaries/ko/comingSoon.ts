export default {
  'comingSoon.title': '준비 중',
  'comingSoon.description': '이 메뉴는 다음 버전에서 제공됩니다',
};
