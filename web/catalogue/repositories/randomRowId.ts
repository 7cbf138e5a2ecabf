const LOWEST = 2 ** 40;

// An integer id in [2^40, 2^53): rows made on different devices while apart do not collide, and the id
// stays a safe JavaScript integer.
export function randomRowId(): number {
  const words = new Uint32Array(2);
  for (;;) {
    crypto.getRandomValues(words);
    const id = (words[0] & 0x1fffff) * 2 ** 32 + words[1];
    if (id >= LOWEST) return id;
  }
}
