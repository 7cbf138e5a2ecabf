// Every namespace file of the "tr" dictionary, one chunk loaded when the language is chosen.
export default import.meta.glob<Record<string, string>>('../dictionaries/tr/*.ts', { eager: true, import: 'default' });
