export default {
  'theme.clean.label': '라이트',
  'theme.clean.description': '깔끔한 밝은 화면',
  'theme.dark.label': '다크',
  'theme.dark.description': '편안한 작업을 위한 다크 모드',
  'theme.soft.label': '소프트',
  'theme.soft.description': '따뜻한 파스텔 톤과 둥근 모서리',
  'theme.bold.label': '고대비',
  'theme.bold.description': '선명한 테두리, 굵은 글꼴, 높은 대비',
  'theme.glass.label': '오로라 글래스',
  'theme.glass.description': '차가운 유리, 프리즘 테두리, 가벼운 패널',
  'theme.liquidGlass.label': '리퀴드 글래스',
  'theme.liquidGlass.description': '부드러운 빛이 도는 밝고 유려한 유리 테마',
};
