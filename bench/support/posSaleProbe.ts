// Entry of the till benchmark's script sent into the shell's page: the app's own createPosSale over the page's
// desktop handle, timed in the page, with the part of it spent in the handle's transaction batch.
import { getDb } from '@/db/handle';
import { createPosSale } from '@/pos/repositories/sales';
import type { PosSaleInput } from '@/pos/types';

const posSaleBench = {
  // `sales` sales one after another, `pauseMs` apart as the rounds of the reference are; the mean time of each
  // (the page's clock counts whole milliseconds, so one sale's time alone says little), and of that the time
  // inside the handle's transactionBatch.
  async saleRound(sales: PosSaleInput[], pauseMs: number): Promise<{ sale: number; batch: number }> {
    const db = await getDb();
    const transactionBatch = db.transactionBatch;
    let batch = 0;
    db.transactionBatch = async (statements) => {
      const started = performance.now();
      try {
        return await transactionBatch(statements);
      } finally {
        batch += performance.now() - started;
      }
    };
    try {
      let total = 0;
      for (const sale of sales) {
        await new Promise((resolve) => setTimeout(resolve, pauseMs));
        const started = performance.now();
        const receipt = await createPosSale(sale);
        total += performance.now() - started;
        if (receipt.items?.length !== sale.items.length) throw new Error(`the receipt has ${receipt.items?.length} lines`);
      }
      return { sale: total / sales.length, batch: batch / sales.length };
    } finally {
      db.transactionBatch = transactionBatch;
    }
  },
};

declare global {
  interface Window {
    posSaleBench?: typeof posSaleBench;
  }
}

window.posSaleBench = posSaleBench;
