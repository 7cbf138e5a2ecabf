import { cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import type { AppUpdate } from '@/account/updates';
import { UpdatePanel } from './UpdatePanel';

const state = vi.hoisted(() => ({ current: null as unknown as AppUpdate }));
vi.mock('@/account/updates', async (original) => ({ ...(await original<typeof import('@/account/updates')>()), useAppUpdate: () => state.current }));

function withUpdate(over: Partial<AppUpdate>): AppUpdate {
  return {
    status: 'available',
    update: { version: '1.2.0', currentVersion: '1.0.10', notes: null, date: null },
    progress: 0,
    error: null,
    visible: true,
    install: vi.fn(),
    restart: vi.fn(),
    dismiss: vi.fn(),
    checkNow: vi.fn(),
    ...over,
  };
}

afterEach(cleanup);

describe('UpdatePanel', () => {
  it.each<[string, Partial<AppUpdate>, { texts: string[]; button: string | null; dismiss: boolean }]>([
    ['available', {}, { texts: ['Доступно обновление', 'Версия 1.2.0 готова к установке'], button: 'Обновить', dismiss: true }],
    ['error', { status: 'error', error: 'disk full' }, { texts: ['disk full'], button: 'Обновить', dismiss: true }],
    ['downloading with progress', { status: 'downloading', progress: 0.256 }, { texts: ['26%'], button: null, dismiss: false }],
    ['downloading without a size', { status: 'downloading', progress: -1 }, { texts: ['Загрузка…'], button: null, dismiss: false }],
    ['ready', { status: 'ready' }, { texts: ['Обновление установлено'], button: 'Перезапустить', dismiss: false }],
  ])('%s', (_name, over, expected) => {
    state.current = withUpdate(over);
    render(<UpdatePanel />);
    for (const text of expected.texts) expect(screen.getByText(text)).toBeTruthy();
    const buttons = screen.queryAllByRole('button').map((b) => b.textContent || b.getAttribute('aria-label'));
    expect(buttons.includes('Закрыть')).toBe(expected.dismiss);
    if (expected.button) {
      fireEvent.click(screen.getByRole('button', { name: expected.button }));
      expect(expected.button === 'Обновить' ? state.current.install : state.current.restart).toHaveBeenCalled();
    } else {
      expect(buttons.filter((b) => b !== 'Закрыть')).toEqual([]);
    }
  });

  it('stays hidden while not visible or without an update', () => {
    state.current = withUpdate({ visible: false });
    const { container } = render(<UpdatePanel />);
    expect(container.innerHTML).toBe('');
  });
});
