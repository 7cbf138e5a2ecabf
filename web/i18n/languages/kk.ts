// Every namespace file of the "kk" dictionary, one chunk loaded when the language is chosen.
export default import.meta.glob<Record<string, string>>('../dictionaries/kk/*.ts', { eager: true, import: 'default' });
