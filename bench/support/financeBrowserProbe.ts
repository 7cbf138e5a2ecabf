// Entry of the finance benchmark's Chromium build: the page's work, its schema and the reference worker.
import './financeProbe';
import { schemaStatements } from './syncWork';
import { runInReferenceWorker } from './wasmReference';

declare global {
  interface Window {
    wasmReference?: typeof runInReferenceWorker;
    benchSchema?: typeof schemaStatements;
  }
}

window.wasmReference = runInReferenceWorker;
window.benchSchema = schemaStatements;
