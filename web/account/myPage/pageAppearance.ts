// The colour schemes and font pairings a page can take; labels are myPage.colorScheme.<key> and
// myPage.fontPairing.<key>.
export interface ColorScheme {
  key: string;
  colors: readonly [background: string, surface: string, accent: string];
  label: string;
}

export const PAGE_COLOR_SCHEMES: readonly ColorScheme[] = [
  { key: 'sand', colors: ['#f7f5f1', '#ffffff', '#f59e0b'], label: 'Sand' },
  { key: 'ice', colors: ['#f4fbff', '#ffffff', '#0891b2'], label: 'Ice' },
  { key: 'sage', colors: ['#f5f8f1', '#fffffb', '#6b8f71'], label: 'Sage' },
  { key: 'rose', colors: ['#fff7f7', '#ffffff', '#e11d48'], label: 'Rose' },
  { key: 'ink', colors: ['#0f172a', '#172033', '#38bdf8'], label: 'Ink' },
  { key: 'terracotta', colors: ['#faf4ef', '#fffdfb', '#c2410c'], label: 'Terracotta' },
  { key: 'lavender', colors: ['#f8f7fc', '#ffffff', '#7c3aed'], label: 'Lavender' },
  { key: 'mint', colors: ['#f0faf6', '#ffffff', '#0d9488'], label: 'Mint' },
  { key: 'cream', colors: ['#fffbf2', '#fffef9', '#b45309'], label: 'Cream' },
  { key: 'graphite', colors: ['#1c1917', '#292524', '#f59e0b'], label: 'Graphite' },
];

export interface FontPairing {
  key: string;
  font: string;
  label: string;
}

export const PAGE_FONT_PAIRINGS: readonly FontPairing[] = [
  { key: 'friendly', font: "'Segoe UI', sans-serif", label: 'Friendly' },
  { key: 'modern', font: "'Arial', sans-serif", label: 'Modern' },
  { key: 'editorial', font: "Georgia, 'Times New Roman', serif", label: 'Editorial' },
  { key: 'premium', font: "'Trebuchet MS', sans-serif", label: 'Premium' },
  { key: 'elegant', font: "'Palatino', 'Georgia', serif", label: 'Elegant' },
  { key: 'geometric', font: "'Futura', 'Century Gothic', sans-serif", label: 'Geometric' },
  { key: 'warm', font: "'Georgia', 'Book Antiqua', serif", label: 'Warm' },
  { key: 'display', font: "'Arial Narrow', 'Impact', sans-serif", label: 'Display' },
];
