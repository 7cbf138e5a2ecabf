// Rounds of an app side and its reference run alternately in one run, and the table that prints each figure as
// min / median of the rounds beside its reference, with the ratios of the minimums and of the medians.
import { median } from './timing';

export interface Rounds {
  app: number[];
  reference: number[];
}

type Timed = () => number[] | Promise<number[]>;

// Each round runs the app side, then the reference; each side answers its milliseconds for every figure, in the
// same order. Answers one Rounds per figure.
export async function alternate(rounds: number, app: Timed, reference: Timed): Promise<Rounds[]> {
  const figures: Rounds[] = [];
  for (let round = 0; round < rounds; round += 1) {
    const ours = await app();
    const theirs = await reference();
    ours.forEach((ms, index) => {
      figures[index] ??= { app: [], reference: [] };
      figures[index].app.push(ms);
      figures[index].reference.push(theirs[index]);
    });
  }
  return figures;
}

const fixed = (ms: number) => (ms >= 100 ? ms.toFixed(0) : ms >= 10 ? ms.toFixed(1) : ms.toFixed(2));
export const minMedian = (values: number[]) => `${fixed(Math.min(...values))} / ${fixed(median(values))}`;
// Of the minimums and of the medians.
export const ratioOf = ({ app, reference }: Rounds) =>
  `${(Math.min(...app) / Math.min(...reference)).toFixed(2)} / ${(median(app) / median(reference)).toFixed(2)}x`;

export interface TableRow {
  label: string;
  figures: Rounds;
}

// `columns`: what the app side and the reference are; `unit`: of the figures.
export function comparisonTable(columns: { app: string; reference: string }, rows: TableRow[], unit = 'ms'): string {
  const width = Math.max(4, ...rows.map((row) => row.label.length));
  const appWidth = Math.max(columns.app.length, 17);
  const referenceWidth = Math.max(columns.reference.length, 17);
  const line = (label: string, app: string, reference: string, ratio: string) =>
    `${label.padEnd(width)}  ${app.padStart(appWidth)}  ${reference.padStart(referenceWidth)}  ${ratio.padStart(13)}`;
  return [
    line('', columns.app, columns.reference, 'ratio'),
    line(`work (${unit}, min / median)`, '', '', ''),
    ...rows.map((row) => line(row.label, minMedian(row.figures.app), minMedian(row.figures.reference), ratioOf(row.figures))),
  ].join('\n');
}
