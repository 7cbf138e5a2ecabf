// Every namespace file of the "ko" dictionary, one chunk loaded when the language is chosen.
export default import.meta.glob<Record<string, string>>('../dictionaries/ko/*.ts', { eager: true, import: 'default' });
