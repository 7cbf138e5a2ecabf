// A product name's sort key: plain text whose binary order is the order Intl.Collator('ru') gives product
// names, so the database can sort and index by it without a collation of its own. Three levels as in the
// collator: base letters first (case and accents ignored; space and punctuation below digits, digits below
// Cyrillic, Cyrillic below Latin), then accents (е before ё), then case (lower before upper).

// Characters of equal base weight, groups in ascending order; within a group, accents in ascending order, each
// lower case before upper case.
const GROUPS: readonly string[] = [
  '\u0009', '\u000a', '\u000b', '\u000c', '\u000d', '\u0020\u00a0', '_', '-', '‐‑', '–', '—', ',',
  ';', ':', '!', '?', '.', '…', '·', '\'‘’', '‹', '›', '"“”„', '«',
  '»', '(', ')', '[', ']', '{', '}', '§', '@', '*', '/', '\\',
  '&', '#', '%', '•', '`', '^', '°', '©', '®', '+', '±', '÷',
  '×', '<', '=', '>', '|', '~', '\u2212', '¢', '$', '£', '¥', '€',
  '₽', '0', '1', '2', '3', '4', '5', '6', '7', '8', '9', 'аАӑӐӓӒ',
  'әӘӛӚ', 'ӕӔ', 'бБ', 'вВ', 'гГѓЃґҐ', 'ғҒ', 'ӻӺ', 'ҕҔ', 'ӷӶ', 'дД', 'ђЂ', 'ҙҘ',
  'еЕѐЀӗӖёЁ', 'єЄ', 'жЖӂӁӝӜ', 'җҖ', 'зЗӟӞ', 'ѕЅ', 'ӡӠ', 'иИѝЍӥӤӣӢ', 'іІїЇ', 'йЙ', 'јЈ', 'кКќЌ',
  'қҚ', 'ӄӃ', 'ҡҠ', 'ҟҞ', 'ҝҜ', 'лЛ', 'ӆӅ', 'љЉ', 'мМ', 'ӎӍ', 'нН', 'ӊӉ',
  'ңҢ', 'ӈӇ', 'ҥҤ', 'њЊ', 'оОӧӦ', 'өӨӫӪ', 'пП', 'ҧҦ', 'рР', 'сС', 'ҫҪ', 'тТ',
  'ҭҬ', 'ћЋ', 'уУўЎӱӰӳӲӯӮ', 'үҮ', 'ұҰ', 'фФ', 'хХ', 'ӽӼ', 'ӿӾ', 'ҳҲ', 'һҺ', 'цЦ',
  'ҵҴ', 'чЧӵӴ', 'ҷҶ', 'ӌӋ', 'ҹҸ', 'ҽҼ', 'ҿҾ', 'џЏ', 'шШ', 'щЩ', 'ъЪ', 'ыЫӹӸ',
  'ьЬ', 'эЭӭӬ', 'юЮ', 'яЯ', 'ҩҨ', 'ӏӀ', 'aAáÁàÀăĂâÂåÅäÄãÃąĄāĀ', 'bB', 'cCćĆĉĈčČċĊçÇ', 'dDďĎđĐðÐ', 'eEéÉèÈĕĔêÊěĚëËėĖęĘēĒ',
  'fF', 'gGğĞĝĜġĠģĢ', 'hHĥĤħĦ', 'iIíÍìÌĭĬîÎïÏĩĨİįĮīĪ', 'ĳĲ', 'ı', 'jJĵĴ', 'kKķĶ', 'lLĺĹľĽļĻłŁŀĿ', 'mM', 'nNńŃňŇñÑņŅ', 'ŋŊ',
  'oOóÓòÒŏŎôÔöÖőŐõÕøØōŌ', 'pP', 'qQ', 'rRŕŔřŘŗŖ', 'sSśŚŝŜšŠşŞ', 'tTťŤţŢ', 'ŧŦ', 'uUúÚùÙŭŬûÛůŮüÜűŰũŨųŲūŪ', 'vV', 'wWŵŴ', 'xX',
  'yYýÝŷŶÿŸ', 'zZźŹžŽżŻ', 'þÞ',
];

// Where characters outside the groups go: other symbols before the currency signs, other letters (Greek, CJK)
// after Latin, each in code point order.
const OTHER_SYMBOLS_BEFORE = '¢';
const OTHER_SYMBOL = 'symbol';
const OTHER_LETTER = 'letter';

// Weighed as the characters they stand for, at a case level above upper case.
const EXPANSIONS: Readonly<Record<string, string>> = {
  '№': 'no', ß: 'ss', ſ: 's', æ: 'ae', Æ: 'AE', œ: 'oe', Œ: 'OE', '™': 'tm', '¹': '1', '²': '2', '³': '3', '½': '1\u20442', '¼': '1\u20444', '¾': '3\u20444',
};
const EXPANDED_CASE = 2;

// Ignored at every level: soft hyphen, zero-width characters and control characters other than line breaks and tabs.
const IGNORED_SIGNS = new Set(['\u00ad', '\u200b', '\u200c', '\u200d', '\u2060', '\ufeff']);
function ignored(character: string): boolean {
  const code = character.charCodeAt(0);
  return code < 0x09 || (code > 0x0d && code < 0x20) || IGNORED_SIGNS.has(character);
}
const MARK = /\p{M}/u;
const PLAIN = /^[ -\u02ff\u0400-\u0482\u048a-\u04ff]*$/u;
const LETTER = /\p{L}/u;

const LEVEL_END = '\u0001';
// Weights are characters from here up: one byte of UTF-8 for the common ones.
const FIRST_WEIGHT = 0x21;
const weightChar = (rank: number) => String.fromCharCode(FIRST_WEIGHT + rank);
// Accents the groups do not list (a combining mark left over after composition) weigh above every listed one.
const UNLISTED_ACCENT = 40;

interface Weight {
  base: string;
  accent: number;
  letterCase: number;
}

function buildWeights(): { weights: Map<string, Weight>; otherSymbol: string; otherLetter: string } {
  const split = GROUPS.indexOf(OTHER_SYMBOLS_BEFORE);
  const ordered = [...GROUPS.slice(0, split), OTHER_SYMBOL, ...GROUPS.slice(split), OTHER_LETTER];
  const weights = new Map<string, Weight>();
  ordered.forEach((group, index) => {
    if (group === OTHER_SYMBOL || group === OTHER_LETTER) return;
    const accents: string[] = [];
    for (const character of group) {
      const lower = character.toLowerCase();
      if (!accents.includes(lower)) accents.push(lower);
      weights.set(character, { base: weightChar(index), accent: accents.indexOf(lower), letterCase: lower === character ? 0 : 1 });
    }
  });
  return { weights, otherSymbol: weightChar(ordered.indexOf(OTHER_SYMBOL)), otherLetter: weightChar(ordered.indexOf(OTHER_LETTER)) };
}

const { weights: WEIGHTS, otherSymbol: OTHER_SYMBOL_WEIGHT, otherLetter: OTHER_LETTER_WEIGHT } = buildWeights();

function weightOf(character: string): Weight {
  const listed = WEIGHTS.get(character);
  if (listed) return listed;
  const [first, ...marks] = character.normalize('NFD');
  const base = WEIGHTS.get(first);
  if (base && marks.length > 0) return { ...base, accent: UNLISTED_ACCENT };
  if (!LETTER.test(character)) return { base: OTHER_SYMBOL_WEIGHT + character, accent: 0, letterCase: 0 };
  const lower = character.toLowerCase();
  return { base: OTHER_LETTER_WEIGHT + lower, accent: 0, letterCase: lower === character ? 0 : 1 };
}

// A level's trailing common weights can go: keys compared at that level have as many weights.
const withoutCommonEnd = (level: string) => level.replace(/!+$/u, '');

export function productNameSortKey(name: string): string {
  let bases = '';
  let accents = '';
  let cases = '';
  // Latin, Cyrillic and signs below U+0300 are their own composed form.
  const composed = PLAIN.test(name) ? name : name.normalize('NFC');
  for (const character of composed) {
    if (ignored(character)) continue;
    if (MARK.test(character)) {
      accents += weightChar(UNLISTED_ACCENT);
      cases += weightChar(0);
      continue;
    }
    const expansion = EXPANSIONS[character];
    if (expansion !== undefined) {
      for (const part of expansion) {
        const weight = weightOf(part);
        bases += weight.base;
        accents += weightChar(weight.accent);
        cases += weightChar(EXPANDED_CASE);
      }
      continue;
    }
    const weight = weightOf(character);
    bases += weight.base;
    accents += weightChar(weight.accent);
    cases += weightChar(weight.letterCase);
  }
  return `${bases}${LEVEL_END}${withoutCommonEnd(accents)}${LEVEL_END}${withoutCommonEnd(cases)}`;
}
