export default {
  'theme.clean.label': '浅色',
  'theme.clean.description': '简洁的浅色界面',
  'theme.dark.label': '深色',
  'theme.dark.description': '深色模式，使用更舒适',
  'theme.soft.label': '柔和',
  'theme.soft.description': '温暖的粉彩色调与圆润边角',
  'theme.bold.label': '高对比',
  'theme.bold.description': '清晰边框、粗体文字、高对比度',
  'theme.glass.label': '极光玻璃',
  'theme.glass.description': '冷调玻璃、棱镜边框与通透面板',
  'theme.liquidGlass.label': '液态玻璃',
  'theme.liquidGlass.description': '明亮流动的玻璃主题，带柔和光泽',
};
