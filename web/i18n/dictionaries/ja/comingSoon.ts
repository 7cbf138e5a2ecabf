export default {
  'comingSoon.title': '近日公開',
  'comingSoon.description': 'このセクションは今後のバージョンで追加されます',
};
