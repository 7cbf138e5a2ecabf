export default {
  'theme.clean.label': 'ライト',
  'theme.clean.description': 'シンプルで明るいデザイン',
  'theme.dark.label': 'ダーク',
  'theme.dark.description': '目に優しいダークモード',
  'theme.soft.label': 'ソフト',
  'theme.soft.description': '温かみのあるパステルと丸みのある角',
  'theme.bold.label': 'コントラスト',
  'theme.bold.description': 'くっきりした枠、太字、高コントラスト',
  'theme.glass.label': 'オーロラガラス',
  'theme.glass.description': '涼やかなガラス、プリズムの縁、軽やかなパネル',
  'theme.liquidGlass.label': 'リキッドガラス',
  'theme.liquidGlass.description': 'やわらかな光沢のある明るく流れるようなガラスのテーマ',
};
