// Serves and emits Debian's Noto Sans TrueType files under "/assets/" for the PDF exports.
import { readFileSync } from 'node:fs';
import type { Plugin } from 'vite';

const FONT_DIR = '/usr/share/fonts/truetype/noto';
const FONT_FILES = ['NotoSans-Regular.ttf', 'NotoSans-Bold.ttf'];

function readFont(name: string): Buffer {
  try {
    return readFileSync(`${FONT_DIR}/${name}`);
  } catch (error) {
    throw new Error(`${FONT_DIR}/${name} is missing; install the Debian package fonts-noto-core`, { cause: error });
  }
}

export function pdfFontsPlugin(): Plugin {
  return {
    name: 'velmar-pdf-fonts',
    configureServer(server) {
      server.middlewares.use((req, res, next) => {
        const name = req.url?.match(/^\/assets\/([\w-]+\.ttf)$/)?.[1];
        if (!name || !FONT_FILES.includes(name)) return next();
        res.setHeader('Content-Type', 'font/ttf');
        res.end(readFont(name));
      });
    },
    generateBundle() {
      for (const name of FONT_FILES) this.emitFile({ type: 'asset', fileName: `assets/${name}`, source: readFont(name) });
    },
  };
}
