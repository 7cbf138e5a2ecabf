import { act, renderHook, waitFor } from '@testing-library/react';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { customerAppUrl } from '../rules/customerAppUrl';
import { readInviteAnswer } from '../rules/inviteAnswer';
import { useCustomerInvite } from './useCustomerInvite';

type Pending = { clientId: string; regenerate: boolean; resolve: (data: unknown) => void; reject: (error: Error) => void };
const pending: Pending[] = [];

vi.mock('@/account/api/endpoints', () => ({
  customerAdminApi: {
    createInvite: (clientId: string, regenerate: boolean) =>
      new Promise((resolve, reject) => pending.push({ clientId, regenerate, resolve: (data) => resolve({ data }), reject })),
  },
}));

beforeEach(() => {
  pending.length = 0;
});

describe('the customer application address', () => {
  it.each([
    ['the stored server', 'http://127.0.0.1:4000/api/v1', 'http://127.0.0.1:4000/customer'],
    ['an https server with a path', 'https://sync.example.test/api/v1/', 'https://sync.example.test/customer'],
    ['text that is no URL', 'not a url', 'https://built-in.test/customer'],
    ['a script address', 'javascript:alert(1)//api/v1', 'https://built-in.test/customer'],
    ['a file address', 'file:///etc/api/v1', 'https://built-in.test/customer'],
  ])('from %s', (_name, base, url) => {
    expect(customerAppUrl(base, 'https://built-in.test/customer')).toBe(url);
  });
});

describe("the server's invitation answer", () => {
  it.each([
    ['a code', { code: 'CUS-1', claimed: true }, { code: 'CUS-1', claimed: true }],
    ['a code without the claim', { code: 'CUS-1' }, { code: 'CUS-1', claimed: false }],
    ['no code', { claimed: false }, null],
    ['a code that is no text', { code: 123456, claimed: false }, null],
    ['an empty code', { code: '  ', claimed: false }, null],
    ['a page of HTML', '<html></html>', null],
  ])('with %s', (_name, answer, invite) => {
    expect(readInviteAnswer(answer)).toEqual(invite);
  });
});

describe('the invitation of one client', () => {
  it('asks once when opened, shows a failed answer as the error, and a new code clears it', async () => {
    const { result } = renderHook(() => useCustomerInvite('anna'));
    expect(result.current.firstLoad).toBe(true);
    await waitFor(() => expect(pending).toHaveLength(1));
    await act(async () => pending[0].resolve({ claimed: false }));
    expect([result.current.failed, result.current.invite]).toEqual([true, null]);
    act(() => result.current.regenerate());
    await waitFor(() => expect(pending).toHaveLength(2));
    await act(async () => pending[1].resolve({ code: 'CUS-2', claimed: false }));
    expect([result.current.failed, result.current.invite]).toEqual([false, { code: 'CUS-2', claimed: false }]);
    expect(pending.map((request) => [request.clientId, request.regenerate])).toEqual([
      ['anna', false],
      ['anna', true],
    ]);
  });

  it("never shows another client's late code or error", async () => {
    const { result, rerender } = renderHook(({ clientId }) => useCustomerInvite(clientId), { initialProps: { clientId: 'anna' } });
    await waitFor(() => expect(pending).toHaveLength(1));
    rerender({ clientId: 'boris' });
    await waitFor(() => expect(pending).toHaveLength(2));
    await act(async () => pending[0].resolve({ code: 'ANNA-CODE', claimed: true }));
    expect([result.current.invite, result.current.failed, result.current.firstLoad]).toEqual([null, false, true]);
    await act(async () => pending[1].reject(new Error('offline')));
    expect([result.current.invite, result.current.failed]).toEqual([null, true]);
    rerender({ clientId: 'anna' });
    expect([result.current.invite, result.current.failed]).toEqual([null, false]);
  });
});
