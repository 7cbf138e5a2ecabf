// The key a shortcut compares against, in lower case. A letter typed on another layout (Cyrillic "п" on the
// G key) counts as the Latin letter of its physical key, so shortcuts work whatever layout is active.
export function shortcutKey(event: Pick<KeyboardEvent, 'key' | 'code'>): string {
  const key = event.key.toLowerCase();
  if (/^[a-z]$/.test(key) || !/^\p{L}$/u.test(key)) return key;
  const physical = /^Key([A-Z])$/.exec(event.code ?? '');
  return physical ? physical[1].toLowerCase() : key;
}
