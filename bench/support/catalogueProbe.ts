// Entry of the script the catalogue benchmark sends into the shell's page.
import { CATALOGUE_RESET, importWorkbook, productList, seedCatalogueBook } from './catalogueWorkload';
import { probeBench, type ProbeBench } from './probeBench';

declare global {
  interface Window {
    catalogueBench?: ProbeBench;
  }
}

window.catalogueBench = probeBench(seedCatalogueBook, [productList, importWorkbook], CATALOGUE_RESET);
