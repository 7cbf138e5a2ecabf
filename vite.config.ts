import { defineConfig, loadEnv, searchForWorkspaceRoot } from 'vite';
import { realpathSync } from 'node:fs';
import react from '@vitejs/plugin-react';
import tailwindcss from '@tailwindcss/vite';
import { fileURLToPath } from 'node:url';
import { pdfFontsPlugin } from './tools/pdfFontsPlugin';
import { analyticsHeadPlugin } from './tools/analyticsHeadPlugin';
import { shellFilesPlugin } from './tools/shellFilesPlugin';
import { pushWorkerPlugin } from './tools/pushWorkerPlugin';
import { appPageFallbackPlugin } from './tools/appPageFallbackPlugin';
import { contentSecurityPolicyPlugin, defaultPolicySettings } from './tools/contentSecurityPolicy';

const webRoot = fileURLToPath(new URL('./web', import.meta.url));
// A worktree's node_modules may be a link into another checkout; the dev server serves the packages from there too.
const packagesRoot = realpathSync(fileURLToPath(new URL('./node_modules', import.meta.url)));

export default defineConfig(({ mode }) => {
  const env = { ...loadEnv(mode, webRoot, 'VITE_VELMAR_'), ...process.env };
  // Build settings: the analytics project key (none by default) and the vendor's script host.
  const analytics = { key: env.VITE_VELMAR_ANALYTICS_KEY, host: env.VITE_VELMAR_ANALYTICS_HOST };
  const policy = {
    serverUrl: env.VITE_VELMAR_SERVER_URL ?? defaultPolicySettings.serverUrl,
    fontServiceUrl: env.VITE_VELMAR_FONT_SERVICE_URL ?? defaultPolicySettings.fontServiceUrl,
    analytics,
  };
  return {
    root: webRoot,
    publicDir: 'public',
    base: '/',
    plugins: [
      react(),
      tailwindcss(),
      pdfFontsPlugin(),
      shellFilesPlugin(),
      appPageFallbackPlugin(),
      pushWorkerPlugin(process.env.VITE_PUSH_PROJECT_CONFIG),
      analyticsHeadPlugin(analytics),
      contentSecurityPolicyPlugin(policy),
    ],
    resolve: { alias: { '@': webRoot } },
    server: { port: 1420, strictPort: true, fs: { allow: [searchForWorkspaceRoot(webRoot), packagesRoot] } },
    optimizeDeps: { exclude: ['@sqlite.org/sqlite-wasm'] },
    worker: { format: 'es' },
    build: {
      outDir: fileURLToPath(new URL('./dist', import.meta.url)),
      emptyOutDir: true,
      target: 'es2022',
      chunkSizeWarningLimit: 4096,
    },
  };
});
