export default {
  'businessSetup.title': '비즈니스 만들기',
  'businessSetup.description': '비즈니스 이름과 업종을 입력하세요',
  'businessSetup.businessName': '비즈니스 이름',
  'businessSetup.businessName.placeholder': '예: 동네마트',
  'businessSetup.businessType': '업종',
  'businessSetup.create': '비즈니스 만들기',
};
