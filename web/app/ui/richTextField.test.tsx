import { cleanup, fireEvent, render, screen, waitFor } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { RichTextField } from './RichTextField';

afterEach(cleanup);

describe('RichTextField', () => {
  it('loads the editor on demand with its toolbar and keeps unsafe links out', async () => {
    const onChange = vi.fn();
    const { container } = render(
      <RichTextField label="About us" value={'<p>Hi <a href="javascript:alert(1)">there</a></p>'} onChange={onChange} placeholder="Tell customers" />,
    );
    expect(screen.getByRole('status')).toBeTruthy();
    // The editor's libraries load on demand; under a busy test run that can take a few seconds.
    const toolbar = await screen.findByRole('toolbar', {}, { timeout: 10_000 });
    const labels = [...toolbar.querySelectorAll('button, select')].map((el) => el.getAttribute('aria-label'));
    expect(labels).toEqual(['Отменить', 'Повторить', 'Стиль текста', 'Жирный', 'Курсив', 'Ссылка', 'Маркированный список', 'Нумерованный список', 'Цитата']);
    const editable = container.querySelector('.velmar-rte [contenteditable="true"]') as HTMLElement;
    await waitFor(() => expect(editable.textContent).toBe('Hi there'));
    expect(editable.querySelector('a[href^="javascript"]')).toBeNull();
    expect(container.querySelector('.velmar-rte')).toBeTruthy();

    fireEvent.click(screen.getByRole('button', { name: 'Жирный' }));
    fireEvent.click(screen.getByRole('button', { name: 'Ссылка' }));
    expect(screen.getByPlaceholderText('https://')).toBeTruthy();
    expect(onChange).not.toHaveBeenCalledWith(expect.stringContaining('javascript'));
  }, 20_000);
});
