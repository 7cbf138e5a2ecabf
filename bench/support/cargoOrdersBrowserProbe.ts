// Entry of the order-list benchmark's Chromium build: the page's work and the reference worker.
import './cargoOrdersProbe';
import './wasmReferenceOnWindow';
