// Entry of the till benchmark's script sent into the shell's page: the app's own createPosSale over the page's
// desktop handle, timed in the page, with the part of it spent in the handle's transaction batch.
import { getDb } from '@/db/handle';
import { createPosSale } from '@/pos/repositories/sales';
import type { PosSaleInput } from '@/pos/types';

const posSaleBench = {
  // `sales` sales one after another; the time of each, as the whole run over their count (the page's clock
  // counts whole milliseconds), and of that the time inside the handle's transactionBatch.
  async saleRound(sales: PosSaleInput[]): Promise<{ sale: number; batch: number }> {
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
      const started = performance.now();
      for (const sale of sales) {
        const receipt = await createPosSale(sale);
        if (receipt.items?.length !== sale.items.length) throw new Error(`the receipt has ${receipt.items?.length} lines`);
      }
      return { sale: (performance.now() - started) / sales.length, batch: batch / sales.length };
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
