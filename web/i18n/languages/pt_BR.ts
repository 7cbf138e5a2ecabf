// Every namespace file of the "pt_BR" dictionary, one chunk loaded when the language is chosen.
export default import.meta.glob<Record<string, string>>('../dictionaries/pt_BR/*.ts', { eager: true, import: 'default' });
