// Every namespace file of the "ja" dictionary, one chunk loaded when the language is chosen.
export default import.meta.glob<Record<string, string>>('../dictionaries/ja/*.ts', { eager: true, import: 'default' });
