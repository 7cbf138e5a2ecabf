import { QueryClient, QueryClientProvider } from '@tanstack/react-query';
import { act, cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import type { ReactNode } from 'react';
import { MemoryRouter, Route, Routes, useLocation, useNavigationType } from 'react-router';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { legalApi } from '@/account/api/endpoints';
import { useAuthStore } from '@/account/session/useAuthStore';
import { useToastStore } from '@/app/ui/toast';
import { deepLinkToRoute } from './deepLinkToRoute';
import { LegalTermsGate } from './LegalTermsGate';

const HOST = 'velmar.app';

describe('deepLinkToRoute', () => {
  it.each<[string, string | null]>([
    ['velmar://products', '/products'],
    ['velmar:///products', '/products'],
    ['velmar:///settings', '/settings'],
    ['velmar://finance?tab=tax#x', '/finance'],
    ['velmar://products/', '/products'],
    ['velmar://crm/x', '/crm/x'],
    ['velmar://pos//', '/pos'],
    ['VELMAR://stock', '/stock'],
    ['velmar://', '/'],
    ['velmar://auth?code=1', null],
    ['velmar:///auth?code=1', null],
    ['velmar://unknown-screen', null],
    ['velmar://evil.example/products', null],
    [`https://${HOST}/app/crm`, '/crm'],
    [`https://${HOST}/app`, '/'],
    [`https://${HOST}/app/`, '/'],
    [`https://${HOST}/`, '/'],
    [`https://${HOST}/products?q=milk`, '/products'],
    [`https://${HOST}//products`, '/products'],
    [`https://${HOST}/app//stock`, '/stock'],
    [`https://${HOST}/application`, null],
    [`https://${HOST}/auth?code=x`, null],
    [`https://${HOST}/app/auth?code=x`, null],
    [`https://${HOST}//evil.example/x`, null],
    [`https://${HOST}///evil.example`, null],
    [`ftp://${HOST}/products`, null],
    [`https://www.${HOST}/products`, null],
    ['https://other.example/products', null],
    ['hello', null],
    ['', null],
    ['javascript:alert(1)', null],
  ])('%s -> %s', (link, route) => {
    expect(deepLinkToRoute(link, HOST)).toBe(route);
  });
});

describe('useDeepLinkNavigation', () => {
  type Handler = (payload: unknown) => void;
  let handlers: Map<string, Handler>;
  let startLinks: unknown;

  beforeEach(() => {
    vi.resetModules();
    handlers = new Map();
    startLinks = ['velmar://auth?code=abc', 'velmar://pos'];
    window.__VELMAR__ = {
      invoke: vi.fn(async (command: string) => {
        if (command === 'plugin:deep-link|get_current') return startLinks;
        throw new Error('not allowed');
      }),
      listen: vi.fn(async (event: string, handler: Handler) => {
        handlers.set(event, handler);
        return 1;
      }),
      unlisten: vi.fn(async (event: string) => void handlers.delete(event)),
    };
  });
  afterEach(() => {
    cleanup();
    delete window.__VELMAR__;
  });

  async function mountLayout() {
    const { useDeepLinkNavigation } = await import('./useDeepLinkNavigation');
    function Layout() {
      useDeepLinkNavigation();
      const type = useNavigationType();
      return (
        <output data-testid="path" data-type={type}>
          {useLocation().pathname}
        </output>
      );
    }
    function Elsewhere() {
      return <output data-testid="path">{useLocation().pathname}</output>;
    }
    const view = render(
      <MemoryRouter initialEntries={['/']}>
        <Routes>
          <Route path="/intro" element={<Elsewhere />} />
          <Route path="*" element={<Layout />} />
        </Routes>
      </MemoryRouter>,
    );
    return { view };
  }

  it('opens the first start link that maps to a screen, then links handed over later', async () => {
    const { view } = await mountLayout();
    await waitFor(() => expect(screen.getByTestId('path').textContent).toBe('/pos'));
    expect(screen.getByTestId('path').dataset.type).toBe('REPLACE');
    await waitFor(() => expect(handlers.has('deep-link://new-url')).toBe(true));
    act(() => handlers.get('deep-link://new-url')!(['https://other.example/x', 'velmar://crm']));
    expect(screen.getByTestId('path').textContent).toBe('/crm');
    expect(screen.getByTestId('path').dataset.type).toBe('PUSH');
    view.unmount();
    expect(handlers.has('deep-link://new-url')).toBe(false);
  });

  it('takes the start links once per page', async () => {
    const { useDeepLinkNavigation } = await import('./useDeepLinkNavigation');
    function Layout() {
      useDeepLinkNavigation();
      return <output data-testid="path">{useLocation().pathname}</output>;
    }
    const tree = (key: string): ReactNode => (
      <MemoryRouter key={key} initialEntries={['/stock']}>
        <Layout />
      </MemoryRouter>
    );
    const view = render(tree('first'));
    await waitFor(() => expect(screen.getByTestId('path').textContent).toBe('/pos'));
    view.rerender(tree('second'));
    await act(async () => {});
    expect(screen.getByTestId('path').textContent).toBe('/stock');
    expect(window.__VELMAR__!.invoke).toHaveBeenCalledTimes(1);
  });

  it('ignores a refused command and a missing plugin', async () => {
    window.__VELMAR__!.invoke = vi.fn(async () => {
      throw new Error('refused');
    });
    window.__VELMAR__!.listen = vi.fn(async () => {
      throw new Error('no plugin');
    });
    await mountLayout();
    await act(async () => {});
    expect(screen.getByTestId('path').textContent).toBe('/');
  });
});

describe('LegalTermsGate', () => {
  const status = (over: Partial<{ needsAcceptance: boolean; version: string; url: string; title: string }> = {}) => ({
    data: { needsAcceptance: true, title: '', body: 'Line one\nLine two', url: 'https://velmar.app/terms', version: '3', ...over },
  });

  async function mountGate() {
    const client = new QueryClient({ defaultOptions: { queries: { retry: false } } });
    render(
      <QueryClientProvider client={client}>
        <MemoryRouter initialEntries={['/']}>
          <Routes>
            <Route path="/intro" element={<output data-testid="path">intro</output>} />
            <Route path="*" element={<LegalTermsGate />} />
          </Routes>
        </MemoryRouter>
      </QueryClientProvider>,
    );
  }

  beforeEach(() => {
    useToastStore.setState({ toasts: [] });
    useAuthStore.setState({ accessToken: 'token', refreshToken: 'refresh', user: { id: 'u', name: 'U', email: 'u@x' } });
  });
  afterEach(() => {
    cleanup();
    vi.restoreAllMocks();
    useAuthStore.getState().clearAuth();
  });

  it('asks nothing while signed out', async () => {
    useAuthStore.getState().clearAuth();
    const read = vi.spyOn(legalApi, 'termsStatus');
    await mountGate();
    await act(async () => {});
    expect(read).not.toHaveBeenCalled();
    expect(screen.queryByRole('dialog')).toBeNull();
  });

  it('blocks until the box is ticked, then accepts the version', async () => {
    const read = vi.spyOn(legalApi, 'termsStatus').mockResolvedValueOnce(status() as never).mockResolvedValue(status({ needsAcceptance: false }) as never);
    const accept = vi.spyOn(legalApi, 'acceptTerms').mockResolvedValue({} as never);
    await mountGate();
    await screen.findByRole('dialog');
    expect(screen.getByText('Условия использования обновлены')).toBeTruthy();
    expect(screen.getByText(/Line one/).textContent).toBe('Line one\nLine two');
    const link = screen.getByRole('link');
    expect(link.getAttribute('rel')).toBe('noopener noreferrer');
    expect(link.getAttribute('target')).toBe('_blank');
    fireEvent.keyDown(window, { key: 'Escape' });
    const agree = screen.getByRole('button', { name: 'Принять и продолжить' }) as HTMLButtonElement;
    expect(agree.disabled).toBe(true);
    fireEvent.click(screen.getByRole('checkbox'));
    fireEvent.click(agree);
    await waitFor(() => expect(screen.queryByRole('dialog')).toBeNull());
    expect(accept).toHaveBeenCalledWith('3');
    expect(read).toHaveBeenCalledTimes(2);
  });

  it('reads the status again when the server announces new terms', async () => {
    const read = vi.spyOn(legalApi, 'termsStatus').mockResolvedValue(status({ needsAcceptance: false }) as never);
    await mountGate();
    await waitFor(() => expect(read).toHaveBeenCalledTimes(1));
    act(() => void window.dispatchEvent(new Event('velmar:terms_updated')));
    await waitFor(() => expect(read).toHaveBeenCalledTimes(2));
  });

  it.each([
    ['no version', status({ version: '' }), false],
    ['a javascript link', status({ url: 'javascript:alert(1)' }), true],
  ])('with %s', async (_name, answer, opens) => {
    vi.spyOn(legalApi, 'termsStatus').mockResolvedValue(answer as never);
    await mountGate();
    await act(async () => {});
    await waitFor(() => expect(legalApi.termsStatus).toHaveBeenCalled());
    await act(async () => {});
    expect(screen.queryByRole('dialog') !== null).toBe(opens);
    expect(screen.queryByRole('link')).toBeNull();
  });

  it('keeps the dialog and the tick after a failed acceptance, and offers sign-out', async () => {
    vi.spyOn(legalApi, 'termsStatus').mockResolvedValue(status() as never);
    vi.spyOn(legalApi, 'acceptTerms').mockRejectedValue(new Error('server down'));
    await mountGate();
    await screen.findByRole('dialog');
    fireEvent.click(screen.getByRole('checkbox'));
    fireEvent.click(screen.getByRole('button', { name: 'Принять и продолжить' }));
    await waitFor(() => expect(useToastStore.getState().toasts[0]?.message).toBe('Ошибка: server down'));
    expect((screen.getByRole('checkbox') as HTMLInputElement).checked).toBe(true);
    fireEvent.click(screen.getByRole('button', { name: 'Выйти' }));
    await screen.findByText('intro');
    expect(useAuthStore.getState().accessToken).toBeNull();
    expect(screen.queryByRole('dialog')).toBeNull();
  });
});
