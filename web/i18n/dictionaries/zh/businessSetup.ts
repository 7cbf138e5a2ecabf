export default {
  'businessSetup.title': '创建企业',
  'businessSetup.description': '请输入企业名称和类型',
  'businessSetup.businessName': '企业名称',
  'businessSetup.businessName.placeholder': '例如：街角便利店',
  'businessSetup.businessType': '企业类型',
  'businessSetup.create': '创建企业',
};
