export default {
  'btype.retail': 'Chakana do\'kon',
  'btype.wholesale': 'Ulgurji ombor',
  'btype.pharmacy': 'Dorixona',
  'btype.auto_parts': 'Avtoehtiyot qismlar',
  'btype.food': 'Oziq-ovqat do\'koni',
  'btype.cafe': 'Kafe / Restoran',
  'btype.production': 'Ishlab chiqarish',
  'btype.cargo': 'Kargo / Logistika',
};
