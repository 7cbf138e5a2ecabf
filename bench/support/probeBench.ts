// What a benchmark probe holds in the shell's page: its book seeded through the page's handle once (business
// "b1"), then rounds of its works, each answering its milliseconds in order; `reset` puts the book back before
// each work, untimed, where the works write.
import { getDb } from '@/db/handle';
import { runMigrations } from '@/db/migrations/runner';

export interface ProbeBench {
  prepare(): Promise<boolean>;
  round(): Promise<number[]>;
}

export function probeBench(seed: () => Promise<void>, works: readonly (() => Promise<unknown>)[], reset: readonly string[] = []): ProbeBench {
  return {
    async prepare() {
      await runMigrations();
      const [seeded] = await (await getDb()).select<{ n: number }>("SELECT COUNT(*) AS n FROM businesses WHERE id = 'b1'");
      if (seeded.n === 0) await seed();
      return true;
    },
    async round() {
      const figures: number[] = [];
      const db = await getDb();
      for (const work of works) {
        for (const sql of reset) await db.execute(sql);
        const start = performance.now();
        await work();
        figures.push(performance.now() - start);
      }
      return figures;
    },
  };
}
