// Builds the push worker "/firebase-messaging-sw.js" into the output when the build has a push configuration
// (VITE_PUSH_PROJECT_CONFIG); without one the build carries no push worker. The worker is one classic script,
// since the push client registers it without module support.
import { fileURLToPath } from 'node:url';
import { build, type Plugin } from 'vite';

const WORKER_SOURCE = fileURLToPath(new URL('../web/account/notifications/firebaseMessagingWorker.ts', import.meta.url));
export const PUSH_WORKER_FILE = 'firebase-messaging-sw.js';

export function pushWorkerPlugin(configText: string | undefined): Plugin {
  let outDir = '';
  return {
    name: 'velmar-push-worker',
    apply: 'build',
    configResolved(config) {
      outDir = config.build.outDir;
    },
    async closeBundle() {
      if (!configText) return;
      const config: unknown = JSON.parse(configText);
      await build({
        configFile: false,
        logLevel: 'warn',
        define: { PUSH_PROJECT_CONFIG: JSON.stringify(config) },
        build: {
          outDir,
          emptyOutDir: false,
          copyPublicDir: false,
          lib: { entry: WORKER_SOURCE, formats: ['iife'], name: 'velmarPushWorker', fileName: () => PUSH_WORKER_FILE },
        },
      });
    },
  };
}
