// The layers of web/, ground up. A module may import its own layer and the ones below it, never one above.
// ARCHITECTURE.md describes them; keep the two in step.
const FEATURES = 'catalogue|stock|pos|crm|supply|finance|billiard|cargo|reports|settings';

const LAYERS = [
  { name: 'platform', path: ['^web/app/native/', '^web/app/storage/'] },
  { name: 'runtime', path: ['^web/db/(?!backup/|clearing/)', '^web/i18n/'] },
  {
    name: 'foundation',
    path: ['^web/app/(stores|business|ui|theme|export|featureContract|money)/'],
  },
  { name: 'server client and session', path: ['^web/account/(api|session)/'] },
  { name: 'business settings', path: ['^web/app/businessSettings/'] },
  { name: 'sync', path: ['^web/account/sync/'] },
  { name: 'data maintenance', path: ['^web/db/(backup|clearing)/'] },
  { name: 'screen kit', path: ['^web/app/screenKit/'] },
  { name: 'features', path: [`^web/(${FEATURES})/`, '^web/account/(?!api/|session/|sync/)'] },
  {
    name: 'chrome',
    path: ['^web/app/(startup|routing|layout|search|deepLinks|shortcuts|standins)/', '^web/app/[^/]+\\.tsx?$'],
  },
];

const TESTS = '\\.test\\.tsx?$';

const upward = LAYERS.slice(0, -1).map((layer, index) => ({
  name: `no-upward-from-${layer.name.replaceAll(' ', '-')}`,
  comment: `The ${layer.name} layer imports only its own layer and those below it.`,
  severity: 'error',
  from: { path: layer.path, pathNot: TESTS },
  to: { path: LAYERS.slice(index + 1).flatMap((above) => above.path) },
}));

module.exports = {
  forbidden: [
    {
      name: 'no-circular',
      comment: 'No import cycle anywhere.',
      severity: 'error',
      from: {},
      to: { circular: true },
    },
    ...upward,
    {
      name: 'feature-through-index',
      comment: 'Another folder reaches a feature only through its index.ts.',
      severity: 'error',
      from: { path: '^web/([^/]+)/', pathNot: TESTS },
      to: {
        path: `^web/(${FEATURES})/`,
        pathNot: [`^web/(${FEATURES})/index\\.tsx?$`, '^web/$1/'],
      },
    },
    // Inside every feature folder, by kind folder.
    {
      name: 'feature-components-thin',
      comment: "A feature's components and screens run no query and reach no repository; their hook does.",
      severity: 'error',
      from: { path: `^web/(${FEATURES})/(components|screens)/`, pathNot: TESTS },
      // A record type named in a repository may be used; nothing of it runs in the component.
      to: { path: ['^web/[^/]+/repositories/', '(^|/)node_modules/@tanstack/react-query/'], dependencyTypesNot: ['type-only'] },
    },
    {
      name: 'feature-rules-pure',
      comment: "A feature's rules are pure: no React, no database (but its input error), no account.",
      severity: 'error',
      from: { path: `^web/(${FEATURES})/rules/`, pathNot: TESTS },
      to: { path: ['(^|/)node_modules/react/', '(^|/)node_modules/react-dom/', '^web/db/(?!inputError\\.ts$)', '^web/account/'] },
    },
    {
      name: 'feature-repositories-plain',
      comment: "A feature's repositories import no React, no kit and none of the feature's hooks, components or screens.",
      severity: 'error',
      from: { path: `^web/(${FEATURES})/repositories/`, pathNot: TESTS },
      to: { path: ['(^|/)node_modules/react/', '(^|/)node_modules/react-dom/', '^web/app/ui/', '^web/$1/(hooks|components|screens)/'] },
    },
    {
      name: 'every-module-in-a-layer',
      comment: 'A module outside every layer has no place in the import order; add its folder to a layer.',
      severity: 'error',
      from: {
        path: '^web/',
        pathNot: [...LAYERS.flatMap((layer) => layer.path), TESTS, '^web/vite-env\\.d\\.ts$', '^web/public/'],
      },
      to: {},
    },
  ],
  options: {
    doNotFollow: { path: 'node_modules' },
    exclude: { path: ['^web/public/', '^dist/'] },
    tsConfig: { fileName: 'tsconfig.json' },
    tsPreCompilationDeps: true,
    enhancedResolveOptions: { extensions: ['.ts', '.tsx', '.js', '.mjs'] },
    reporterOptions: { text: { highlightFocused: true } },
  },
};
