// Every namespace file of the "ar" dictionary, one chunk loaded when the language is chosen.
export default import.meta.glob<Record<string, string>>('../dictionaries/ar/*.ts', { eager: true, import: 'default' });
