// Every namespace file of the "de" dictionary, one chunk loaded when the language is chosen.
export default import.meta.glob<Record<string, string>>('../dictionaries/de/*.ts', { eager: true, import: 'default' });
