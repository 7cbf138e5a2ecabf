export { LOCALES, LOCALE_CODES, isLocale, type Locale } from './locales';
export { DICTIONARIES, loadDictionary, type Dictionary } from './registry';
export { startDictionaryLoading } from './startDictionaryLoading';
export { translate, lookup, fillPlaceholders, type TranslateFn } from './translate';
export { useTranslate } from './useTranslate';
export { getCurrentLocale, setCurrentLocale } from './currentLocale';
export { formatNumber } from './formatNumber';
export { formatMoney, setCurrentCurrency, getCurrentCurrency, ZERO_DECIMAL_CURRENCIES } from './formatMoney';
export { formatDate, formatDateTime, formatRelativeTime, toLocalIsoDate, addDaysIsoDate, type DateInput } from './formatDate';
