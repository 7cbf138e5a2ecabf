// Entry of the script the finance benchmark sends into the shell's page.
import { probeBench, type ProbeBench } from './probeBench';
import { productsTab, seedFinanceBook, summaryTab } from './financeWorkload';

declare global {
  interface Window {
    financeBench?: ProbeBench;
  }
}

window.financeBench = probeBench(seedFinanceBook, [summaryTab, productsTab]);
