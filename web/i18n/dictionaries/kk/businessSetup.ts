export default {
  'businessSetup.title': 'Бизнес құру',
  'businessSetup.description': 'Бизнестің атауы мен түрін көрсетіңіз',
  'businessSetup.businessName': 'Бизнес атауы',
  'businessSetup.businessName.placeholder': 'Мысалы, «Жайлы» дүкені',
  'businessSetup.businessType': 'Бизнес түрі',
  'businessSetup.create': 'Бизнес құру',
};
