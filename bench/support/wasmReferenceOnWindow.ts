// The reference worker reachable through the page of a Chromium benchmark build.
import { runInReferenceWorker } from './wasmReference';

declare global {
  interface Window {
    wasmReference?: typeof runInReferenceWorker;
  }
}

window.wasmReference = runInReferenceWorker;
