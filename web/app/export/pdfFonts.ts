import type { jsPDF } from 'jspdf';

export const PDF_FONT_FAMILY = 'NotoSans';
const FONT_FILES = { normal: 'NotoSans-Regular.ttf', bold: 'NotoSans-Bold.ttf' } as const;
const CHUNK_BYTES = 32_768;

export interface PdfFontPair {
  normal: string;
  bold: string;
}

// Converts in chunks so a large file never becomes one huge argument list.
export function bytesToBase64(bytes: Uint8Array): string {
  let binary = '';
  for (let offset = 0; offset < bytes.length; offset += CHUNK_BYTES) {
    binary += String.fromCharCode(...bytes.subarray(offset, offset + CHUNK_BYTES));
  }
  return btoa(binary);
}

// TrueType outlines start with 0x00010000 or "true".
function isTrueType(bytes: Uint8Array): boolean {
  if (bytes.length < 12) return false;
  const tag = String.fromCharCode(bytes[0], bytes[1], bytes[2], bytes[3]);
  return (bytes[0] === 0 && bytes[1] === 1 && bytes[2] === 0 && bytes[3] === 0) || tag === 'true';
}

async function fetchFont(fileName: string): Promise<string> {
  const response = await fetch(`/assets/${fileName}`);
  if (!response.ok) throw new Error(`Font ${fileName} could not be loaded (HTTP ${response.status})`);
  const bytes = new Uint8Array(await response.arrayBuffer());
  if (!isTrueType(bytes)) throw new Error(`Font ${fileName} is not a TrueType file`);
  return bytesToBase64(bytes);
}

let pending: Promise<PdfFontPair> | null = null;

// Fetched once per page; a failed fetch is forgotten so the next export tries again.
export function loadPdfFonts(): Promise<PdfFontPair> {
  if (!pending) {
    pending = Promise.all([fetchFont(FONT_FILES.normal), fetchFont(FONT_FILES.bold)]).then(([normal, bold]) => ({ normal, bold }));
    pending.catch(() => {
      pending = null;
    });
  }
  return pending;
}

export function registerPdfFonts(doc: jsPDF, fonts: PdfFontPair): void {
  doc.addFileToVFS(FONT_FILES.normal, fonts.normal);
  doc.addFont(FONT_FILES.normal, PDF_FONT_FAMILY, 'normal');
  doc.addFileToVFS(FONT_FILES.bold, fonts.bold);
  doc.addFont(FONT_FILES.bold, PDF_FONT_FAMILY, 'bold');
  doc.setFont(PDF_FONT_FAMILY, 'normal');
}
