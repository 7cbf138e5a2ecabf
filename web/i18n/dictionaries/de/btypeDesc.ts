export default {
  'btypeDesc.retail': 'Verkauf, Kasse, Bestände, Rabatte',
  'btypeDesc.wholesale': 'Großhandelslieferungen, Läden als Kunden',
  'btypeDesc.pharmacy': 'Haltbarkeit, Chargen, Rezepte',
  'btypeDesc.auto_parts': 'Verkauf, Kasse, Bestände, Rabatte',
  'btypeDesc.food': 'Verkauf, Kasse, Bestände, Rabatte',
  'btypeDesc.cafe': 'Verkauf, Kasse, Bestände, Rabatte',
  'btypeDesc.production': 'Großhandelslieferungen, Läden als Kunden',
  'btypeDesc.cargo': 'Transportaufträge, Fahrer, Routen',
};
