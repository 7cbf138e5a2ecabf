// Columns of the stat grid by the number of cards shown and the width the grid has (its container, not the
// window: beside the sidebar of an 800-pixel window four cards would break their labels mid-word).
export function statGridClass(cardCount: number): string {
  if (cardCount <= 4) return 'grid-cols-2 @3xl:grid-cols-4';
  if (cardCount <= 6) return 'grid-cols-2 @2xl:grid-cols-3 @5xl:grid-cols-5';
  return 'grid-cols-2 @2xl:grid-cols-3 @4xl:grid-cols-4 @7xl:grid-cols-6 @[1800px]:grid-cols-8';
}
