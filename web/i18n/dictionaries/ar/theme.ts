export default {
  'theme.clean.label': 'فاتح',
  'theme.clean.description': 'واجهة فاتحة بسيطة',
  'theme.dark.label': 'داكن',
  'theme.dark.description': 'وضع داكن لعمل مريح',
  'theme.soft.label': 'ناعم',
  'theme.soft.description': 'ألوان باستيل دافئة وزوايا ناعمة',
  'theme.bold.label': 'عالي التباين',
  'theme.bold.description': 'حدود واضحة وخط عريض وتباين عالٍ',
  'theme.glass.label': 'زجاج الشفق',
  'theme.glass.description': 'زجاج بارد وحواف منشورية ولوحات خفيفة',
  'theme.liquidGlass.label': 'الزجاج السائل',
  'theme.liquidGlass.description': 'سمة زجاجية فاتحة انسيابية بلمعات ناعمة',
};
