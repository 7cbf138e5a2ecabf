import { describe, expect, it } from 'vitest';
import type { FakeSyncServer } from '../../../tests/fake-sync-server/server';
import type { FaultRule } from '../../../tests/fake-sync-server/faults';
import { withFakeSyncServer } from '../../../tests/fake-sync-server/clientSession';
import { apiClient } from './apiClient';
import { API_ANSWER_LIMIT_BYTES } from './answerLimit';

let server: FakeSyncServer;
withFakeSyncServer((started) => (server = started));

const MiB = 1024 * 1024;
const pull = (timeout?: number) => apiClient.get('/sync/pull?since_version=0', { timeout }).catch((error: unknown) => error);
const pullProgress = () => server.requestsTo('/sync/pull')[0]?.endless;

describe('every server answer is bounded', () => {
  it.each<[string, FaultRule['endless']]>([
    ['that never ends', {}],
    ['gzip-encoded that never ends (a few kilobytes that expand without bound)', { gzip: true }],
  ])('an answer %s fails past the size limit and the connection is closed', async (_name, endless) => {
    server.fault({ method: 'GET', path: '/sync/pull', endless });
    // The size limit, not the time-out, must end it, however slowly a loaded machine unpacks the answer.
    expect(await pull(60_000)).toMatchObject({ code: 'ERR_BAD_RESPONSE', message: expect.stringContaining('maxContentLength') });
    await expect.poll(() => pullProgress()?.closedAt).toBeDefined();
    expect(pullProgress()!.produced).toBeGreaterThan(API_ANSWER_LIMIT_BYTES);
    // Read no further than the limit: what is past it stays in the socket's buffers.
    if (!endless?.gzip) expect(pullProgress()!.produced).toBeLessThan(API_ANSWER_LIMIT_BYTES + 32 * MiB);
  }, 90_000);

  it.each<[string, Omit<FaultRule, 'path'>]>([
    ['drips a byte every 20 ms', { endless: { dripMs: 20 } }],
    ['never sends its headers', { hang: true }],
  ])('an answer that %s fails at the time-out, which covers the whole exchange', async (_name, fault) => {
    server.fault({ method: 'GET', path: '/sync/pull', ...fault });
    const started = performance.now();
    expect(await pull(500)).toMatchObject({ code: 'ETIMEDOUT' });
    expect(performance.now() - started).toBeLessThan(5000);
  });
});
