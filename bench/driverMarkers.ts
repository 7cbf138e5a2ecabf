// The live map's markers in Chromium (production build, Leaflet): one poll of 1,000 drivers' positions applied by
// DriverMarkers (moved, one in ten replaced), beside plain Leaflet adding 1,000 markers to an empty map once;
// then the page's element count before and after 100 polls, which stays flat when markers are moved, not made
// again. Tiles come from a fake tile server on 127.0.0.1.
import { launchChromium, newDevice } from '../tests/e2e/support/browser';
import { startFakeTileServer } from '../tests/e2e/support/fakeTileServer';
import { serveProbeBuild } from '../tests/e2e/support/probeBuild';
import { fileURLToPath } from 'node:url';
import { alternate, comparisonTable } from './support/figures';

const DRIVERS = 1_000;
const ROUNDS = 9;
const POLLS = 100;
const probe = fileURLToPath(new URL('./support/driverMarkersProbe.ts', import.meta.url));

export async function run(): Promise<void> {
  const [server, tiles] = await Promise.all([serveProbeBuild(probe), startFakeTileServer()]);
  const browser = await launchChromium();
  try {
    const page = await (await newDevice(browser, { width: 1280, height: 800 })).newPage();
    await page.goto(server.url);
    await page.waitForFunction(() => window.driverMarkersBench !== undefined);
    const first = await page.evaluate(({ template, count }) => window.driverMarkersBench!.prepare(template, count), { template: tiles.template, count: DRIVERS });
    let poll = 0;
    const [figures] = await alternate(
      ROUNDS,
      async () => [await page.evaluate(({ count, at }) => window.driverMarkersBench!.poll(count, at), { count: DRIVERS, at: ++poll })],
      async () => [await page.evaluate((count) => window.driverMarkersBench!.leafletOnce(count), DRIVERS)],
    );
    const before = await page.evaluate(() => window.driverMarkersBench!.nodes());
    for (let i = 0; i < POLLS; i++) await page.evaluate(({ count, at }) => window.driverMarkersBench!.poll(count, at), { count: DRIVERS, at: ++poll });
    const after = await page.evaluate(() => window.driverMarkersBench!.nodes());
    const markers = await page.evaluate(() => window.driverMarkersBench!.markers());
    console.log(`Chromium, production build: ${DRIVERS.toLocaleString('en')} drivers on the live map; ${ROUNDS} rounds, app and reference alternating.`);
    console.log(`the first poll (every marker made): ${first.toFixed(1)} ms`);
    console.log(comparisonTable({ app: 'DriverMarkers.show', reference: 'Leaflet, added once' }, [{ label: `one poll of ${DRIVERS.toLocaleString('en')} positions (one in ten replaced)`, figures }]));
    console.log(`page elements before and after ${POLLS} more polls: ${before} -> ${after} (${after - before >= 0 ? '+' : ''}${after - before}); markers kept: ${markers}`);
    if (after !== before || markers !== DRIVERS) process.exitCode = 1;
  } finally {
    await browser.close();
    await server.close();
    await tiles.close();
  }
}
