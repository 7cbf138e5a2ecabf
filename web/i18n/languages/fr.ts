// Every namespace file of the "fr" dictionary, one chunk loaded when the language is chosen.
export default import.meta.glob<Record<string, string>>('../dictionaries/fr/*.ts', { eager: true, import: 'default' });
