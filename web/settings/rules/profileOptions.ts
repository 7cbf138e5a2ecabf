// The business profile's currency and time-zone choices, in the order the selectors show them.

export const CURRENCY_OPTIONS: ReadonlyArray<{ code: string; flag: string }> = [
  ['KZT', '🇰🇿'], ['RUB', '🇷🇺'], ['UZS', '🇺🇿'], ['KGS', '🇰🇬'], ['TJS', '🇹🇯'], ['AZN', '🇦🇿'], ['GEL', '🇬🇪'], ['AMD', '🇦🇲'],
  ['BYN', '🇧🇾'], ['UAH', '🇺🇦'], ['MNT', '🇲🇳'], ['TRY', '🇹🇷'], ['AED', '🇦🇪'], ['SAR', '🇸🇦'], ['USD', '🇺🇸'], ['EUR', '🇪🇺'],
  ['GBP', '🇬🇧'], ['CHF', '🇨🇭'], ['JPY', '🇯🇵'], ['CNY', '🇨🇳'], ['INR', '🇮🇳'], ['KRW', '🇰🇷'], ['CAD', '🇨🇦'], ['BRL', '🇧🇷'],
  ['MXN', '🇲🇽'], ['AUD', '🇦🇺'], ['SGD', '🇸🇬'], ['THB', '🇹🇭'], ['IDR', '🇮🇩'], ['VND', '🇻🇳'], ['PLN', '🇵🇱'], ['SEK', '🇸🇪'],
  ['NOK', '🇳🇴'], ['CZK', '🇨🇿'], ['HUF', '🇭🇺'], ['RON', '🇷🇴'],
].map(([code, flag]) => ({ code, flag }));

export const TIMEZONE_OPTIONS: ReadonlyArray<{ zone: string; labelKey: string }> = [
  'Asia/Almaty', 'Asia/Oral', 'Asia/Tashkent', 'Asia/Dushanbe', 'Asia/Ashgabat', 'Asia/Bishkek', 'Asia/Baku', 'Asia/Yerevan',
  'Asia/Tbilisi', 'Asia/Dubai', 'Europe/Moscow', 'Europe/Minsk', 'Europe/Kyiv', 'Europe/Istanbul', 'Asia/Novosibirsk',
  'Asia/Krasnoyarsk', 'Asia/Irkutsk', 'Asia/Yakutsk', 'Asia/Vladivostok', 'Europe/London', 'Europe/Berlin', 'America/New_York',
  'America/Chicago', 'America/Los_Angeles', 'Asia/Tokyo', 'Asia/Shanghai', 'Asia/Singapore', 'Australia/Sydney',
].map((zone) => ({ zone, labelKey: `settings.timezone.${timezoneKey(zone)}` }));

// "America/New_York" -> "americaNewYork".
function timezoneKey(zone: string): string {
  const [area, city] = zone.split('/');
  return area.toLowerCase() + city.replace(/_/g, '');
}

type Lookup = (key: string, fallback: string) => string;

export function currencyLabel(option: { code: string; flag: string }, t: Lookup): string {
  return `${option.flag} ${t(`currency.${option.code}`, option.code)} - ${t(`country.${option.code}`, option.code)}`;
}
