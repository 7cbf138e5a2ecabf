// Entry of the sync-apply benchmark's Chromium build: the page's work and the reference worker.
import './syncApplyProbe';
import { runInReferenceWorker } from './wasmReference';

declare global {
  interface Window {
    wasmReference?: typeof runInReferenceWorker;
  }
}

window.wasmReference = runInReferenceWorker;
