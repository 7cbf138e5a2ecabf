export default {
  'legal.terms': 'Terms of Service',
  'legal.privacy': 'Privacy Policy',
  'legal.and': 'and',
  'legal.gate.title': 'Terms of Service updated',
  'legal.gate.readFull': 'Read the full document →',
  'legal.gate.checkboxLabel': 'I have read and agree to the updated Terms of Service',
  'legal.gate.agree': 'Agree and continue',
  'legal.gate.agreeing': 'Saving…',
};
