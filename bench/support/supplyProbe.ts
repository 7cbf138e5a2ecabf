// Entry of the script the supply benchmark sends into the shell's page.
import { probeBench, type ProbeBench } from './probeBench';
import { contractList, debtSummary, seedSupplyBook } from './supplyWorkload';

declare global {
  interface Window {
    supplyBench?: ProbeBench;
  }
}

window.supplyBench = probeBench(seedSupplyBook, [contractList, debtSummary]);
