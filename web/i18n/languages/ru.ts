// The "ru" namespaces the first page does not carry (see the list in registry.ts), one chunk loaded with the first
// screen that shows them.
export default import.meta.glob<Record<string, string>>(
  [
    '../dictionaries/ru/*.ts',
    '!../dictionaries/ru/{action,comingSoon,common,confirm,dashboard,errorBoundary,format,header,intro,legal,nav,notifications,reports,shortcuts,startup,sync,update}.ts',
  ],
  { eager: true, import: 'default' },
);
