export { applyTheme, systemPrefersDark } from '@/app/theme';
