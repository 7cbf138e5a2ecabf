// A map tile server on 127.0.0.1: every tile is one small PNG, and the tiles asked for are recorded as "z/x/y".
import { createServer } from 'node:http';
import type { AddressInfo } from 'node:net';
import { PNG } from 'pngjs';

export interface FakeTileServer {
  // The tile address template the map takes.
  template: string;
  requested: string[];
  close(): Promise<void>;
}

function tilePng(): Buffer {
  const png = new PNG({ width: 256, height: 256 });
  for (let i = 0; i < png.data.length; i += 4) png.data.set([222, 231, 214, 255], i);
  return PNG.sync.write(png);
}

export async function startFakeTileServer(): Promise<FakeTileServer> {
  const tile = tilePng();
  const requested: string[] = [];
  const server = createServer((req, res) => {
    const match = /^\/(\d+)\/(\d+)\/(\d+)\.png$/.exec(req.url ?? '');
    if (!match) {
      res.writeHead(404).end();
      return;
    }
    requested.push(`${match[1]}/${match[2]}/${match[3]}`);
    res.writeHead(200, { 'Content-Type': 'image/png', 'Access-Control-Allow-Origin': '*' }).end(tile);
  });
  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address() as AddressInfo;
  return {
    template: `http://127.0.0.1:${port}/{z}/{x}/{y}.png`,
    requested,
    close: () => new Promise<void>((resolve) => server.close(() => resolve())),
  };
}

// The tile holding a point at a zoom (the usual web-map tiling).
export function tileOf(lat: number, lng: number, zoom: number): string {
  const n = 2 ** zoom;
  const x = Math.floor(((lng + 180) / 360) * n);
  const rad = (lat * Math.PI) / 180;
  const y = Math.floor(((1 - Math.log(Math.tan(rad) + 1 / Math.cos(rad)) / Math.PI) / 2) * n);
  return `${zoom}/${x}/${y}`;
}
