import { defineConfig } from 'vite';
import react from '@vitejs/plugin-react';
import tailwindcss from '@tailwindcss/vite';
import { fileURLToPath } from 'node:url';
import { pdfFontsPlugin } from './tools/pdfFontsPlugin';
import { analyticsHeadPlugin } from './tools/analyticsHeadPlugin';
import { shellFilesPlugin } from './tools/shellFilesPlugin';

const webRoot = fileURLToPath(new URL('./web', import.meta.url));

export default defineConfig({
  root: webRoot,
  publicDir: 'public',
  base: '/',
  plugins: [
    react(),
    tailwindcss(),
    pdfFontsPlugin(),
    shellFilesPlugin(),
    // Build settings: the analytics project key (none by default) and the vendor's script host.
    analyticsHeadPlugin({ key: process.env.VITE_VELMAR_ANALYTICS_KEY, host: process.env.VITE_VELMAR_ANALYTICS_HOST }),
  ],
  resolve: { alias: { '@': webRoot } },
  server: { port: 1420, strictPort: true },
  optimizeDeps: { exclude: ['@sqlite.org/sqlite-wasm'] },
  worker: { format: 'es' },
  build: {
    outDir: fileURLToPath(new URL('./dist', import.meta.url)),
    emptyOutDir: true,
    target: 'es2022',
    chunkSizeWarningLimit: 4096,
  },
});
