export default {
  'debug.seed.title': 'Demodaten',
  'debug.seed.desc': 'Datenbank mit Beispielprodukten und -vorgängen füllen',
  'debug.seed.button': 'Füllen',
  'debug.seed.success': 'Demodaten hinzugefügt',
  'debug.clear.button': 'Datenbank leeren',
  'debug.clear.success': 'Datenbank geleert',
};
