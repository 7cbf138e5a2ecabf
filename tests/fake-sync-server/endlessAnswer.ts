// A pull page that never ends, for clients that must stop reading: its operations are written as fast as the
// client takes them, or one byte each `dripMs`; gzip-encoded when asked, so a few kilobytes on the wire expand
// without bound.
import type { ServerResponse } from 'node:http';
import { createGzip } from 'node:zlib';

export interface EndlessAnswer {
  gzip?: boolean;
  dripMs?: number;
}

export interface EndlessProgress {
  // Bytes of the answer produced so far, before compression.
  produced: number;
  // Set when the client has closed the connection.
  closedAt?: number;
}

const OPERATION = JSON.stringify({ entity: 'products', entityId: 'p', operation: 'upsert', payload: { id: 'p', name: 'x' } });
const CHUNK = Buffer.from(`${OPERATION},`.repeat(Math.ceil(65_536 / (OPERATION.length + 1))));

export function sendEndlessPull(res: ServerResponse, headers: Record<string, string>, how: EndlessAnswer, progress: EndlessProgress): void {
  res.writeHead(200, { ...headers, 'Content-Type': 'application/json', ...(how.gzip ? { 'Content-Encoding': 'gzip' } : {}) });
  const gzip = how.gzip ? createGzip({ level: 1 }) : null;
  if (gzip) gzip.pipe(res);
  const sink = gzip ?? res;
  let timer: ReturnType<typeof setInterval> | undefined;
  res.on('close', () => {
    progress.closedAt = Date.now();
    if (timer) clearInterval(timer);
    gzip?.destroy();
  });
  const write = (bytes: Buffer) => {
    progress.produced += bytes.length;
    return sink.write(bytes);
  };
  write(Buffer.from('{"currentVersion":"999999","operations":['));
  if (how.dripMs) {
    timer = setInterval(() => write(CHUNK.subarray(0, 1)), how.dripMs);
    return;
  }
  const pump = () => {
    while (progress.closedAt === undefined && write(CHUNK));
    if (progress.closedAt === undefined) sink.once('drain', pump);
  };
  pump();
}
