// Table cells of money figures: profit coloured by its sign, margins by their band.
import { formatMoney, formatNumber } from '@/i18n';
import { marginTone, signTone, TONE_TEXT } from '../rules/tones';

export const ProfitCell = ({ value }: { value: number }) => <span className={`font-medium ${TONE_TEXT[signTone(value)]}`}>{formatMoney(value)}</span>;

export const MarginCell = ({ value }: { value: number }) => <span className={`font-medium ${TONE_TEXT[marginTone(value)]}`}>{formatNumber(value, 1)}%</span>;
