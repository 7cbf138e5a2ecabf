// Entry of the sync-apply benchmark's Chromium build: the page's work and the reference worker.
import './syncApplyProbe';
import './wasmReferenceOnWindow';
