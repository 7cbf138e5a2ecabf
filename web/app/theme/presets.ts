import { buildTokens } from './buildTokens';
import type { ThemeTokens } from './tokens';

export interface WebFont {
  family: string;
  weights: readonly number[];
}

export interface ThemePreset {
  name: ThemeName;
  label: string;
  description: string;
  preview: readonly [string, string, string];
  font?: WebFont;
  // Colours of the fixed page background painted behind translucent presets (see theme.css).
  backdrop?: readonly string[];
  tokens: ThemeTokens;
}

export const THEME_NAMES = [
  'clean',
  'dark',
  'soft',
  'bold',
  'glass',
  'liquidGlass',
  'ledger',
  'paperTrail',
  'copperDesk',
  'sageMarket',
] as const;
export type ThemeName = (typeof THEME_NAMES)[number];

const systemSans = '-apple-system, BlinkMacSystemFont, "Segoe UI", sans-serif';
const family = (name: string, tail = systemSans) => `"${name}", ${tail}`;

const clean: ThemePreset = {
  name: 'clean',
  label: 'Clean',
  description: 'Минималистичный светлый интерфейс',
  preview: ['#ffffff', '#3b82f6', '#f1f5f9'],
  tokens: buildTokens({
    font: `Inter, ${systemSans}`,
    primary: ['#3b82f6', '#2563eb', '#1d4ed8', '#eff6ff', '#1e40af', '#ffffff'],
    bg: { page: '#f1f5f9', base: '#ffffff', elevated: '#ffffff', subtle: '#f8fafc', inset: '#f1f5f9' },
    text: ['#0f172a', '#475569', '#94a3b8', '#cbd5e1'],
    border: ['#e2e8f0', '#f1f5f9', '#94a3b8'],
    success: ['#22c55e', '#f0fdf4', '#15803d'],
    warning: ['#f59e0b', '#fffbeb', '#b45309'],
    error: ['#ef4444', '#fef2f2', '#b91c1c'],
    radii: ['2px', '4px', '8px', '12px', '16px'],
    shadows: [
      '0 1px 3px rgba(15,23,42,0.08),0 1px 2px rgba(15,23,42,0.04)',
      '0 4px 6px rgba(15,23,42,0.06),0 2px 4px rgba(15,23,42,0.04)',
      '0 10px 15px rgba(15,23,42,0.08),0 4px 6px rgba(15,23,42,0.04)',
    ],
    card: { shadow: '0 1px 3px rgba(15,23,42,0.08)', radius: '12px', padding: '20px' },
    sidebar: {
      bg: '#ffffff',
      border: '1px solid #e2e8f0',
      text: '#64748b',
      textActive: '#0f172a',
      icon: '#94a3b8',
      iconActive: '#3b82f6',
      hoverBg: '#f8fafc',
      activeBg: '#eff6ff',
      itemRadius: '8px',
      logoText: '#0f172a',
    },
    focusRing: '0 0 0 3px rgba(59,130,246,0.15)',
    badgeRadius: '6px',
  }),
};

const dark: ThemePreset = {
  name: 'dark',
  label: 'Dark',
  description: 'Тёмный режим для комфортной работы',
  preview: ['#090b10', '#38bdf8', '#151a24'],
  font: { family: 'IBM Plex Sans', weights: [400, 500, 600, 700] },
  tokens: buildTokens({
    font: family('IBM Plex Sans'),
    primary: ['#38bdf8', '#7dd3fc', '#0ea5e9', '#0c2233', '#7dd3fc', '#04121c'],
    bg: { page: '#090b10', base: '#10141c', elevated: '#151a24', subtle: '#131824', inset: '#0c0f15' },
    text: ['#e9eef7', '#a9b4c6', '#7d899c', '#4a5363'],
    border: ['#232a37', '#1a202b', '#3a4456'],
    success: ['#22c55e', '#0d2618', '#4ade80'],
    warning: ['#f59e0b', '#2a1f08', '#fbbf24'],
    error: ['#ef4444', '#2d1215', '#f87171'],
    radii: ['2px', '4px', '6px', '8px', '12px'],
    shadows: [
      '0 1px 2px rgba(0,0,0,0.45)',
      '0 4px 10px rgba(0,0,0,0.45),0 2px 4px rgba(0,0,0,0.3)',
      '0 12px 28px rgba(0,0,0,0.55),0 4px 8px rgba(0,0,0,0.35)',
    ],
    card: { shadow: '0 1px 2px rgba(0,0,0,0.4)', radius: '8px', padding: '18px' },
    sidebar: {
      bg: '#070a0f',
      border: '1px solid #1a202b',
      text: '#a9b4c6',
      textActive: '#f4f7fb',
      icon: '#7d899c',
      iconActive: '#38bdf8',
      hoverBg: '#10141c',
      activeBg: '#0c2233',
      itemRadius: '6px',
      logoText: '#e9eef7',
    },
    focusRing: '0 0 0 3px rgba(56,189,248,0.25)',
    badgeRadius: '4px',
  }),
};

const soft: ThemePreset = {
  name: 'soft',
  label: 'Soft',
  description: 'Тёплые пастельные тона и мягкие скругления',
  preview: ['#fef9f5', '#f472b6', '#fce7f3'],
  font: { family: 'Nunito', weights: [400, 500, 600, 700, 800] },
  tokens: buildTokens({
    font: family('Nunito'),
    primary: ['#f472b6', '#ec4899', '#db2777', '#fdf2f8', '#9d174d', '#ffffff'],
    bg: { page: '#fef6f0', base: '#ffffff', elevated: '#ffffff', subtle: '#fff8f3', inset: '#fcefe7' },
    text: ['#3d1c28', '#74475a', '#a37c8c', '#dcc3cc'],
    border: ['#f5dce6', '#fbeef3', '#d9a9bd'],
    success: ['#34d399', '#ecfdf5', '#047857'],
    warning: ['#fbbf24', '#fffbeb', '#a16207'],
    error: ['#fb7185', '#fff1f2', '#be123c'],
    radii: ['4px', '8px', '16px', '20px', '24px'],
    shadows: [
      '0 2px 6px rgba(157,23,77,0.06)',
      '0 6px 16px rgba(157,23,77,0.08)',
      '0 16px 32px rgba(157,23,77,0.1)',
    ],
    card: { shadow: '0 4px 14px rgba(157,23,77,0.06)', radius: '20px', padding: '24px' },
    sidebar: {
      bg: '#fff0f6',
      border: '1px solid #f9d9e7',
      text: '#74475a',
      textActive: '#3d1c28',
      icon: '#c48aa3',
      iconActive: '#db2777',
      hoverBg: '#fde4ef',
      activeBg: '#fbd0e3',
      itemRadius: '14px',
      logoText: '#3d1c28',
    },
    focusRing: '0 0 0 3px rgba(244,114,182,0.22)',
    badgeRadius: '10px',
    button: { bg: '#db2777', hoverBg: '#be185d' },
  }),
};

const bold: ThemePreset = {
  name: 'bold',
  label: 'Bold',
  description: 'Чёткие границы, жирные шрифты, высокий контраст',
  preview: ['#ffffff', '#fbbf24', '#000000'],
  font: { family: 'Space Grotesk', weights: [400, 500, 600, 700] },
  tokens: buildTokens({
    font: family('Space Grotesk'),
    primary: ['#fbbf24', '#f59e0b', '#d97706', '#fef3c7', '#78350f', '#000000'],
    bg: { page: '#f5f5f5', base: '#ffffff', elevated: '#ffffff', subtle: '#fafafa', inset: '#ebebeb' },
    text: ['#000000', '#262626', '#595959', '#a3a3a3'],
    border: ['#000000', '#d4d4d4', '#000000'],
    success: ['#16a34a', '#dcfce7', '#14532d'],
    warning: ['#f59e0b', '#fef3c7', '#78350f'],
    error: ['#dc2626', '#fee2e2', '#7f1d1d'],
    radii: ['0px', '1px', '2px', '2px', '2px', '2px'],
    shadows: ['2px 2px 0 #000000', '4px 4px 0 #000000', '6px 6px 0 #000000'],
    card: { shadow: '4px 4px 0 #000000', radius: '2px', padding: '16px' },
    sidebar: {
      bg: '#000000',
      border: '2px solid #000000',
      text: '#d4d4d4',
      textActive: '#000000',
      icon: '#a3a3a3',
      iconActive: '#000000',
      hoverBg: '#1f1f1f',
      activeBg: '#fbbf24',
      itemRadius: '2px',
      logoText: '#fbbf24',
    },
    focusRing: '0 0 0 3px rgba(251,191,36,0.6)',
    badgeRadius: '2px',
    borderWidth: '2px',
  }),
};

const glass: ThemePreset = {
  name: 'glass',
  label: 'Aurora Glass',
  description: 'Холодное стекло, призматичные границы и воздушные панели',
  preview: ['#061826', '#7dd3fc', '#f0f9ff'],
  font: { family: 'Sora', weights: [400, 500, 600, 700] },
  backdrop: ['#061826', '#0a2742', '#0f3a63'],
  tokens: buildTokens({
    font: family('Sora'),
    primary: ['#7dd3fc', '#bae6fd', '#38bdf8', 'rgba(125,211,252,0.16)', '#bae6fd', '#04223a'],
    bg: {
      page: 'transparent',
      base: 'rgba(10,30,52,0.55)',
      elevated: 'rgba(11,33,57,0.92)',
      subtle: 'rgba(255,255,255,0.06)',
      inset: 'rgba(255,255,255,0.1)',
    },
    text: ['rgba(248,252,255,0.96)', 'rgba(222,238,252,0.8)', 'rgba(200,222,240,0.62)', 'rgba(200,222,240,0.36)'],
    border: ['rgba(186,230,253,0.18)', 'rgba(186,230,253,0.1)', 'rgba(186,230,253,0.42)'],
    success: ['#4ade80', 'rgba(74,222,128,0.14)', '#86efac'],
    warning: ['#fbbf24', 'rgba(251,191,36,0.14)', '#fcd34d'],
    error: ['#f87171', 'rgba(248,113,113,0.16)', '#fca5a5'],
    radii: ['6px', '10px', '18px', '24px', '28px'],
    shadows: [
      '0 2px 8px rgba(2,12,24,0.35)',
      '0 8px 24px rgba(2,12,24,0.4)',
      '0 20px 48px rgba(2,12,24,0.5)',
    ],
    card: { shadow: '0 8px 32px rgba(2,12,24,0.35)', radius: '28px', padding: '22px' },
    sidebar: {
      bg: 'linear-gradient(180deg, rgba(8,28,48,0.72) 0%, rgba(6,20,36,0.6) 100%)',
      border: '1px solid rgba(186,230,253,0.14)',
      text: 'rgba(222,238,252,0.8)',
      textActive: '#ffffff',
      icon: 'rgba(186,230,253,0.7)',
      iconActive: '#7dd3fc',
      hoverBg: 'rgba(255,255,255,0.07)',
      activeBg: 'rgba(125,211,252,0.18)',
      itemRadius: '14px',
      logoText: '#f0f9ff',
    },
    focusRing: '0 0 0 3px rgba(125,211,252,0.3)',
    badgeRadius: '999px',
    header: { bg: 'rgba(6,20,36,0.55)' },
    input: { bg: 'rgba(6,20,36,0.45)' },
    table: { headerBg: 'rgba(255,255,255,0.05)', rowHoverBg: 'rgba(255,255,255,0.06)' },
    translucent: {
      '--card-hover-shadow': '0 14px 40px rgba(2,12,24,0.45),0 0 0 1px rgba(125,211,252,0.25)',
      '--header-shadow': '0 4px 24px rgba(2,12,24,0.35)',
      '--btn-primary-shadow': '0 6px 18px rgba(125,211,252,0.3)',
    },
  }),
};

const liquidGlass: ThemePreset = {
  name: 'liquidGlass',
  label: 'Liquid Glass',
  description: 'Светлая текучая стеклянная тема с мягкими бликами',
  preview: ['#f7fdff', '#38bdf8', '#dff7ff'],
  font: { family: 'Manrope', weights: [400, 500, 600, 700, 800] },
  backdrop: ['#f7fdff', '#e6f9ff', '#d3f2fb'],
  tokens: buildTokens({
    font: family('Manrope'),
    primary: ['#0891b2', '#0e7490', '#155e75', 'rgba(8,145,178,0.12)', '#155e75', '#ffffff'],
    bg: {
      page: 'transparent',
      base: 'rgba(255,255,255,0.62)',
      elevated: 'rgba(255,255,255,0.94)',
      subtle: 'rgba(255,255,255,0.45)',
      inset: 'rgba(8,145,178,0.08)',
    },
    text: ['#12313c', '#37606d', '#67878f', '#a9c1c8'],
    border: ['rgba(8,145,178,0.18)', 'rgba(8,145,178,0.1)', 'rgba(8,145,178,0.42)'],
    success: ['#10b981', 'rgba(16,185,129,0.12)', '#065f46'],
    warning: ['#f59e0b', 'rgba(245,158,11,0.14)', '#92400e'],
    error: ['#ef4444', 'rgba(239,68,68,0.12)', '#b91c1c'],
    radii: ['6px', '12px', '22px', '26px', '32px'],
    shadows: [
      '0 2px 8px rgba(18,49,60,0.06)',
      '0 8px 24px rgba(18,49,60,0.08)',
      '0 20px 48px rgba(18,49,60,0.12)',
    ],
    card: { shadow: '0 8px 32px rgba(18,49,60,0.08)', radius: '32px', padding: '24px' },
    sidebar: {
      bg: 'linear-gradient(180deg, rgba(255,255,255,0.72) 0%, rgba(236,250,255,0.58) 100%)',
      border: '1px solid rgba(255,255,255,0.7)',
      text: '#37606d',
      textActive: '#0b2530',
      icon: '#5b8793',
      iconActive: '#0891b2',
      hoverBg: 'rgba(255,255,255,0.6)',
      activeBg: 'rgba(8,145,178,0.14)',
      itemRadius: '16px',
      logoText: '#12313c',
    },
    focusRing: '0 0 0 3px rgba(8,145,178,0.2)',
    badgeRadius: '999px',
    header: { bg: 'rgba(255,255,255,0.55)' },
    input: { bg: 'rgba(255,255,255,0.7)' },
    table: { headerBg: 'rgba(255,255,255,0.5)', rowHoverBg: 'rgba(255,255,255,0.6)' },
    translucent: {
      '--card-hover-shadow': '0 14px 40px rgba(18,49,60,0.12),0 0 0 1px rgba(8,145,178,0.18)',
      '--header-shadow': '0 4px 24px rgba(18,49,60,0.08)',
      '--btn-primary-shadow': '0 6px 18px rgba(8,145,178,0.28)',
    },
  }),
};

const ledger: ThemePreset = {
  name: 'ledger',
  label: 'Ledger',
  description: 'Тёплая профессиональная тема для ежедневной работы',
  preview: ['#fffdf8', '#0f766e', '#f6f4ef'],
  font: { family: 'Roboto Condensed', weights: [400, 500, 600, 700] },
  tokens: buildTokens({
    font: family('Roboto Condensed'),
    primary: ['#0f766e', '#115e59', '#134e4a', '#e6f2ef', '#115e59', '#ffffff'],
    bg: { page: '#f6f4ef', base: '#fffdf8', elevated: '#ffffff', subtle: '#faf8f3', inset: '#efece4' },
    text: ['#17211f', '#4b5753', '#7d8783', '#c4c9c5'],
    border: ['#e3ded3', '#eeebe4', '#a8a293'],
    success: ['#15803d', '#eaf5ec', '#166534'],
    warning: ['#d97706', '#fdf3e1', '#92400e'],
    error: ['#dc2626', '#fcebea', '#991b1b'],
    radii: ['1px', '2px', '4px', '6px', '8px'],
    shadows: [
      '0 1px 2px rgba(23,33,31,0.08)',
      '0 3px 6px rgba(23,33,31,0.08),0 1px 2px rgba(23,33,31,0.05)',
      '0 10px 20px rgba(23,33,31,0.1),0 3px 6px rgba(23,33,31,0.05)',
    ],
    card: { shadow: '0 1px 2px rgba(23,33,31,0.06)', radius: '6px', padding: '18px' },
    sidebar: {
      bg: '#1f2a26',
      border: '1px solid #16201c',
      text: '#b9c4bf',
      textActive: '#ffffff',
      icon: '#8a9892',
      iconActive: '#5eead4',
      hoverBg: '#2a3732',
      activeBg: '#2f403a',
      itemRadius: '4px',
      logoText: '#f6f4ef',
    },
    focusRing: '0 0 0 3px rgba(15,118,110,0.2)',
    badgeRadius: '3px',
  }),
};

const paperTrail: ThemePreset = {
  name: 'paperTrail',
  label: 'Paper Trail',
  description: 'Бумажный рабочий стол с чернилами и штампами',
  preview: ['#faf7ef', '#315f8c', '#b23b3b'],
  font: { family: 'Source Serif 4', weights: [400, 500, 600, 700] },
  tokens: buildTokens({
    font: family('Source Serif 4', 'Georgia, serif'),
    primary: ['#315f8c', '#284e74', '#1f3e5c', '#e8eef5', '#284e74', '#ffffff'],
    bg: { page: '#f8f5ee', base: '#fffdf7', elevated: '#ffffff', subtle: '#f3efe4', inset: '#ece6d8' },
    text: ['#1f2528', '#4f5a60', '#858b8e', '#c8c3b6'],
    border: ['#ddd5c3', '#ebe5d7', '#a89f8a'],
    success: ['#3f7d4e', '#e8f1e6', '#2f5f3b'],
    warning: ['#b7791f', '#f8efdc', '#7c5212'],
    error: ['#b23b3b', '#f8e9e6', '#8f2a2a'],
    radii: ['1px', '2px', '3px', '4px', '6px'],
    shadows: [
      '0 1px 2px rgba(31,37,40,0.08)',
      '0 2px 6px rgba(31,37,40,0.08)',
      '0 8px 18px rgba(31,37,40,0.1)',
    ],
    card: { shadow: '0 1px 0 #ddd5c3,0 2px 6px rgba(31,37,40,0.05)', radius: '4px', padding: '22px' },
    sidebar: {
      bg: '#263238',
      border: '1px solid #1c252a',
      text: '#c2ccd1',
      textActive: '#ffffff',
      icon: '#90a4ae',
      iconActive: '#f0c987',
      hoverBg: '#2e3c43',
      activeBg: '#34444c',
      itemRadius: '3px',
      logoText: '#f8f5ee',
    },
    focusRing: '0 0 0 3px rgba(49,95,140,0.2)',
    badgeRadius: '2px',
  }),
};

const copperDesk: ThemePreset = {
  name: 'copperDesk',
  label: 'Copper Desk',
  description: 'Премиальная тёплая тема с медными акцентами',
  preview: ['#f7f2ea', '#b85f36', '#203234'],
  font: { family: 'Alegreya Sans', weights: [400, 500, 700, 800] },
  tokens: buildTokens({
    font: family('Alegreya Sans'),
    primary: ['#b85f36', '#9d4e2a', '#823f21', '#f6e6dc', '#8a4323', '#ffffff'],
    bg: { page: '#f7f2ea', base: '#fffaf3', elevated: '#ffffff', subtle: '#faf4eb', inset: '#efe6d8' },
    text: ['#202829', '#4d5657', '#848a89', '#cfc6b8'],
    border: ['#e6dccd', '#efe7db', '#b3a690'],
    success: ['#3f8f5f', '#e7f3ea', '#2d6a45'],
    warning: ['#c98a1c', '#f9efd9', '#80560f'],
    error: ['#c2413b', '#f9e6e4', '#8f2a26'],
    radii: ['3px', '6px', '13px', '18px', '22px'],
    shadows: [
      '0 1px 3px rgba(32,40,41,0.08)',
      '0 4px 10px rgba(32,40,41,0.08)',
      '0 14px 28px rgba(32,40,41,0.12)',
    ],
    card: { shadow: '0 2px 8px rgba(32,40,41,0.06)', radius: '18px', padding: '24px' },
    sidebar: {
      bg: '#203234',
      border: '1px solid #182628',
      text: '#b8c5c4',
      textActive: '#fbeee3',
      icon: '#7f9796',
      iconActive: '#e0936b',
      hoverBg: '#2a3f41',
      activeBg: '#34494a',
      itemRadius: '10px',
      logoText: '#f3c7a6',
    },
    focusRing: '0 0 0 3px rgba(184,95,54,0.2)',
    badgeRadius: '8px',
  }),
};

const sageMarket: ThemePreset = {
  name: 'sageMarket',
  label: 'Sage Market',
  description: 'Спокойная торговая тема с зелёными и глиняными акцентами',
  preview: ['#f5f6ef', '#6b8f71', '#b7794b'],
  font: { family: 'Manrope', weights: [400, 500, 600, 700, 800] },
  tokens: buildTokens({
    font: family('Manrope'),
    primary: ['#6b8f71', '#5a7a60', '#4a654f', '#e7efe5', '#3f5a45', '#ffffff'],
    bg: { page: '#f5f6ef', base: '#fdfdf9', elevated: '#ffffff', subtle: '#f2f4ea', inset: '#e9ecdf' },
    text: ['#202820', '#4e5a4f', '#848d83', '#c9cec2'],
    border: ['#dfe3d4', '#eaede1', '#a9b09c'],
    success: ['#4f8a5b', '#e8f2e6', '#335f3c'],
    warning: ['#b7794b', '#f7ece2', '#7f4f2b'],
    error: ['#c0483e', '#f8e7e4', '#8e2f27'],
    radii: ['4px', '8px', '18px', '22px', '26px'],
    shadows: [
      '0 1px 3px rgba(32,40,32,0.07)',
      '0 4px 12px rgba(32,40,32,0.07)',
      '0 14px 30px rgba(32,40,32,0.1)',
    ],
    card: { shadow: '0 2px 10px rgba(32,40,32,0.05)', radius: '24px', padding: '24px' },
    sidebar: {
      bg: '#eef2e6',
      border: '1px solid #dfe3d4',
      text: '#4e5a4f',
      textActive: '#202820',
      icon: '#7d8a7e',
      iconActive: '#6b8f71',
      hoverBg: '#e3e9d9',
      activeBg: '#d9e4d3',
      itemRadius: '14px',
      logoText: '#202820',
    },
    focusRing: '0 0 0 3px rgba(107,143,113,0.22)',
    badgeRadius: '999px',
    button: { bg: '#5a7a60', hoverBg: '#4a654f' },
  }),
};

export const THEME_PRESETS: readonly ThemePreset[] = [
  clean,
  dark,
  soft,
  bold,
  glass,
  liquidGlass,
  ledger,
  paperTrail,
  copperDesk,
  sageMarket,
];

export const DEFAULT_THEME: ThemeName = 'clean';

export function findThemePreset(name: string): ThemePreset | undefined {
  return THEME_PRESETS.find((preset) => preset.name === name);
}
