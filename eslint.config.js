// Lints web/ and tests/: typescript-eslint's recommended rules and the React hooks rules.
import js from '@eslint/js';
import reactHooks from 'eslint-plugin-react-hooks';
import globals from 'globals';
import tseslint from 'typescript-eslint';

export default tseslint.config(
  { ignores: ['dist/', 'build/', 'node_modules/', 'test-artifacts/', 'web/public/'] },
  {
    files: ['web/**/*.{ts,tsx}', 'tests/**/*.{ts,tsx}'],
    extends: [js.configs.recommended, ...tseslint.configs.recommended, reactHooks.configs.flat.recommended],
    languageOptions: {
      ecmaVersion: 2023,
      sourceType: 'module',
      globals: { ...globals.browser, ...globals.node },
    },
    rules: {
      // A leading "_" marks a parameter a signature needs but the body does not use, as the compiler's own check allows.
      '@typescript-eslint/no-unused-vars': ['error', { argsIgnorePattern: '^_', caughtErrors: 'none' }],
      // Resetting a dialog's or a gate's own state when its input changes (open, hydrated, new results) is
      // what those effects are for; each reset runs once per change.
      'react-hooks/set-state-in-effect': 'off',
      // Menu icons are looked up in a fixed table of components, not created during render.
      'react-hooks/static-components': 'off',
      // Advice for the React Compiler, which the build does not use.
      'react-hooks/incompatible-library': 'off',
    },
  },
);
