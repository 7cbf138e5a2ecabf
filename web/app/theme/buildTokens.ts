import type { ThemeTokens, TranslucentTokenName } from './tokens';

type Triple = readonly [colour: string, subtle: string, text: string];

// The choices a preset makes; the remaining tokens follow from them the way "clean" relates them.
export interface ThemePalette {
  font: string;
  primary: readonly [base: string, hover: string, active: string, subtle: string, text: string, on: string];
  bg: { page: string; base: string; elevated: string; subtle: string; inset: string };
  text: readonly [primary: string, secondary: string, tertiary: string, disabled: string];
  border: readonly [base: string, subtle: string, strong: string];
  success: Triple;
  warning: Triple;
  error: Triple;
  radii: readonly [xs: string, sm: string, md: string, lg: string, xl: string, full?: string];
  shadows: readonly [sm: string, md: string, lg: string];
  card: { shadow: string; radius: string; padding: string; bg?: string; border?: string };
  sidebar: {
    bg: string;
    border: string;
    text: string;
    textActive: string;
    icon: string;
    iconActive: string;
    hoverBg: string;
    activeBg: string;
    itemRadius: string;
    logoText: string;
  };
  focusRing: string;
  badgeRadius: string;
  borderWidth?: string;
  header?: { bg?: string };
  button?: { bg?: string; hoverBg?: string; text?: string };
  input?: { bg?: string; border?: string };
  table?: { headerBg?: string; rowHoverBg?: string };
  translucent?: Record<TranslucentTokenName, string>;
}

// A status colour, its tinted background and its text colour.
function statusTokens<N extends 'success' | 'warning' | 'error'>(
  name: N,
  [colour, subtle, text]: Triple,
): Record<`--${N}` | `--${N}-subtle` | `--${N}-text`, string> {
  return { [`--${name}`]: colour, [`--${name}-subtle`]: subtle, [`--${name}-text`]: text } as Record<
    `--${N}` | `--${N}-subtle` | `--${N}-text`,
    string
  >;
}

export function buildTokens(p: ThemePalette): ThemeTokens {
  const [primary, primaryHover, primaryActive, primarySubtle, primaryText, primaryOn] = p.primary;
  const [textPrimary, textSecondary, textTertiary, textDisabled] = p.text;
  const [border, borderSubtle, borderStrong] = p.border;
  const [xs, sm, md, lg, xl, full = '9999px'] = p.radii;
  const line = `${p.borderWidth ?? '1px'} solid ${border}`;
  return {
    '--font-sans': p.font,
    '--font-heading': p.font,
    '--primary': primary,
    '--primary-hover': primaryHover,
    '--primary-active': primaryActive,
    '--primary-subtle': primarySubtle,
    '--primary-text': primaryText,
    '--primary-on': primaryOn,
    '--bg-page': p.bg.page,
    '--bg-base': p.bg.base,
    '--bg-elevated': p.bg.elevated,
    '--bg-primary': p.bg.base,
    '--bg-subtle': p.bg.subtle,
    '--bg-inset': p.bg.inset,
    '--text-primary': textPrimary,
    '--text-secondary': textSecondary,
    '--text-tertiary': textTertiary,
    '--text-disabled': textDisabled,
    '--border-default': border,
    '--border-subtle': borderSubtle,
    '--border-strong': borderStrong,
    '--border-focus': primary,
    ...statusTokens('success', p.success),
    ...statusTokens('warning', p.warning),
    ...statusTokens('error', p.error),
    '--radius-xs': xs,
    '--radius-sm': sm,
    '--radius-md': md,
    '--radius-lg': lg,
    '--radius-xl': xl,
    '--radius-full': full,
    '--shadow-sm': p.shadows[0],
    '--shadow-md': p.shadows[1],
    '--shadow-lg': p.shadows[2],
    '--card-bg': p.card.bg ?? p.bg.base,
    '--card-border': p.card.border ?? line,
    '--card-shadow': p.card.shadow,
    '--card-radius': p.card.radius,
    '--card-padding': p.card.padding,
    '--sidebar-bg': p.sidebar.bg,
    '--sidebar-border': p.sidebar.border,
    '--sidebar-text': p.sidebar.text,
    '--sidebar-text-active': p.sidebar.textActive,
    '--sidebar-icon': p.sidebar.icon,
    '--sidebar-icon-active': p.sidebar.iconActive,
    '--sidebar-item-hover-bg': p.sidebar.hoverBg,
    '--sidebar-item-active-bg': p.sidebar.activeBg,
    '--sidebar-item-radius': p.sidebar.itemRadius,
    '--sidebar-logo-text': p.sidebar.logoText,
    '--header-bg': p.header?.bg ?? p.bg.base,
    '--header-border': line,
    '--btn-primary-bg': p.button?.bg ?? primary,
    '--btn-primary-hover-bg': p.button?.hoverBg ?? primaryHover,
    '--btn-primary-text': p.button?.text ?? primaryOn,
    '--btn-primary-radius': md,
    '--btn-ghost-hover-bg': p.bg.inset,
    '--input-bg': p.input?.bg ?? p.bg.base,
    '--input-border': p.input?.border ?? border,
    '--input-hover-border': borderStrong,
    '--input-focus-border': primary,
    '--input-focus-ring': p.focusRing,
    '--input-radius': md,
    '--input-text': textPrimary,
    '--input-placeholder': textTertiary,
    '--table-header-bg': p.table?.headerBg ?? p.bg.subtle,
    '--table-row-hover-bg': p.table?.rowHoverBg ?? p.bg.subtle,
    '--table-border': border,
    '--badge-radius': p.badgeRadius,
    ...p.translucent,
  };
}
