// Every namespace file of the "es" dictionary, one chunk loaded when the language is chosen.
export default import.meta.glob<Record<string, string>>('../dictionaries/es/*.ts', { eager: true, import: 'default' });
