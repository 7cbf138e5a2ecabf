// Every namespace file of the "uz" dictionary, one chunk loaded when the language is chosen.
export default import.meta.glob<Record<string, string>>('../dictionaries/uz/*.ts', { eager: true, import: 'default' });
