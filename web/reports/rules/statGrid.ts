// Columns of the stat grid by the number of cards shown: 4 for up to 4, 5 for 5 or 6, else by screen width.
export function statGridClass(cardCount: number): string {
  if (cardCount <= 4) return 'grid-cols-2 lg:grid-cols-4';
  if (cardCount <= 6) return 'grid-cols-2 md:grid-cols-3 xl:grid-cols-5';
  return 'grid-cols-2 md:grid-cols-4 2xl:grid-cols-6 min-[1920px]:grid-cols-8';
}
