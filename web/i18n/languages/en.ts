// Every namespace file of the "en" dictionary, one chunk loaded when the language is chosen.
export default import.meta.glob<Record<string, string>>('../dictionaries/en/*.ts', { eager: true, import: 'default' });
