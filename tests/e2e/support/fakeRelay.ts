// A relay board on 127.0.0.1 that records the addresses it was asked for and answers with a chosen status.
import { createServer } from 'node:http';
import type { AddressInfo } from 'node:net';

export interface FakeRelay {
  url: string;
  // The request targets in arrival order ("/?pin=3&state=1").
  targets: string[];
  answerWith: (status: number) => void;
  close: () => Promise<void>;
}

export async function startFakeRelay(): Promise<FakeRelay> {
  const targets: string[] = [];
  let status = 200;
  const server = createServer((request, response) => {
    targets.push(request.url ?? '');
    response.writeHead(status, { 'content-type': 'text/plain' }).end(status < 300 ? 'ok' : 'failed');
  });
  await new Promise<void>((resolve) => server.listen(0, '127.0.0.1', resolve));
  const { port } = server.address() as AddressInfo;
  return {
    url: `http://127.0.0.1:${port}`,
    targets,
    answerWith: (next) => (status = next),
    close: () => new Promise((resolve) => server.close(() => resolve())),
  };
}
