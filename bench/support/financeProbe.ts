// Entry of the script the finance benchmark sends into the shell's page: the book seeded through the page's
// handle once, then rounds of the summary and products tabs, each answering its milliseconds.
import { getDb } from '@/db/handle';
import { runMigrations } from '@/db/migrations/runner';
import { productsTab, seedFinanceBook, summaryTab } from './financeWorkload';

const timedRun = async (work: () => Promise<unknown>) => {
  const start = performance.now();
  await work();
  return performance.now() - start;
};

const financeBench = {
  async prepare(): Promise<boolean> {
    await runMigrations();
    const [seeded] = await (await getDb()).select<{ n: number }>("SELECT COUNT(*) AS n FROM businesses WHERE id = 'b1'");
    if (seeded.n === 0) await seedFinanceBook();
    return true;
  },
  round: async (): Promise<number[]> => [await timedRun(summaryTab), await timedRun(productsTab)],
};

declare global {
  interface Window {
    financeBench?: typeof financeBench;
  }
}

window.financeBench = financeBench;
