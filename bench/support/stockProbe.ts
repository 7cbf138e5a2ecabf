// Entry of the script the stock benchmark sends into the shell's page.
import { probeBench, type ProbeBench } from './probeBench';
import { receipt, seedStockBook, STOCK_RESET, warehouseStock } from './stockWorkload';

declare global {
  interface Window {
    stockBench?: ProbeBench;
  }
}

window.stockBench = probeBench(seedStockBook, [receipt, warehouseStock], STOCK_RESET);
