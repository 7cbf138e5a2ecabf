// Entry of the reports benchmark's Chromium build: the page's work and the reference worker.
import './reportsProbe';
import './wasmReferenceOnWindow';
