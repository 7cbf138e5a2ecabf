// Every namespace file of the "zh" dictionary, one chunk loaded when the language is chosen.
export default import.meta.glob<Record<string, string>>('../dictionaries/zh/*.ts', { eager: true, import: 'default' });
