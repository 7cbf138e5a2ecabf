// Colours of figures by their sign, and of margins: 20 % and above good, below 0 bad, between them a warning.
export type Tone = 'success' | 'warning' | 'error';

export const signTone = (value: number): Tone => (value >= 0 ? 'success' : 'error');

export const marginTone = (margin: number): Tone => (margin >= 20 ? 'success' : margin >= 0 ? 'warning' : 'error');

export const TONE_TEXT: Record<Tone, string> = { success: 'text-success-text', warning: 'text-warning-text', error: 'text-error-text' };
