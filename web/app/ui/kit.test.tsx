import { act, cleanup, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, beforeEach, describe, expect, it, vi } from 'vitest';
import { useUiStore } from '@/app/stores/useUiStore';
import { ConfirmDialogHost } from './ConfirmDialogHost';
import { DataTable, type TableColumn } from './DataTable';
import { Input } from './Input';
import { Modal } from './Modal';
import { ResponsiveDialog } from './ResponsiveDialog';
import { Textarea } from './Textarea';
import { UnsavedChangesOverlay } from './UnsavedChangesOverlay';
import { usePopover } from './usePopover';
import { useConfirmStore } from './confirm';
import { normalizeLinkHref, sanitizeRichHtml } from './richText';
import { toast, useToastStore } from './toast';

afterEach(() => {
  cleanup();
  useUiStore.setState({ locale: 'ru' });
  vi.useRealTimers();
});

const pressEscape = () => fireEvent.keyDown(window, { key: 'Escape' });

describe('toast', () => {
  beforeEach(() => useToastStore.setState({ toasts: [] }));

  it.each([
    ['error with 6000 ms', () => toast.error('E', 6000), 6000],
    ['success with the default', () => toast.success('S'), 3500],
  ])('%s stays for its duration', (_name, show, duration) => {
    vi.useFakeTimers();
    show();
    vi.advanceTimersByTime(duration - 1);
    expect(useToastStore.getState().toasts).toHaveLength(1);
    vi.advanceTimersByTime(1);
    expect(useToastStore.getState().toasts).toHaveLength(0);
  });
});

describe('confirm dialog', () => {
  beforeEach(() => useConfirmStore.setState({ open: false, resolve: null }));

  it('uses the defaults of the interface language and the danger style', async () => {
    useUiStore.setState({ locale: 'en' });
    render(<ConfirmDialogHost />);
    let answer: Promise<boolean> = Promise.resolve(false);
    act(() => {
      answer = useConfirmStore.getState().show({ message: 'X' });
    });
    expect(screen.getByText('Confirmation')).toBeTruthy();
    expect(screen.getByText('X')).toBeTruthy();
    expect(screen.getByRole('button', { name: 'Cancel' })).toBeTruthy();
    const confirm = screen.getByRole('button', { name: 'Confirm' });
    expect(confirm.className).toContain('bg-error');
    fireEvent.click(confirm);
    await expect(answer).resolves.toBe(true);
  });

  it('styles a non-danger confirmation as primary', () => {
    render(<ConfirmDialogHost />);
    act(() => void useConfirmStore.getState().show({ variant: 'primary' }));
    expect(screen.getByRole('button', { name: 'Подтвердить' }).className).toContain('velmar-btn-primary');
  });

  it('answers a pending question false when a second one is asked, and Escape answers false', async () => {
    render(<ConfirmDialogHost />);
    let first: Promise<boolean> = Promise.resolve(true);
    let second: Promise<boolean> = Promise.resolve(true);
    act(() => {
      first = useConfirmStore.getState().show({ message: 'first' });
    });
    act(() => {
      second = useConfirmStore.getState().show({ message: 'second' });
    });
    await expect(first).resolves.toBe(false);
    expect(screen.getByText('second')).toBeTruthy();
    act(pressEscape);
    await expect(second).resolves.toBe(false);
    expect(useConfirmStore.getState().open).toBe(false);
  });
});

describe('dialog stack', () => {
  it('gives Escape only to the topmost dialog and counts the scroll lock', () => {
    const outerClose = vi.fn();
    const innerClose = vi.fn();
    const layoutListener = vi.fn();
    document.addEventListener('keydown', layoutListener);
    const view = render(
      <>
        <ResponsiveDialog open onClose={outerClose} title="Outer">
          outer
        </ResponsiveDialog>
        <Modal open onClose={innerClose} title="Inner">
          inner
        </Modal>
      </>,
    );
    expect(document.body.style.overflow).toBe('hidden');
    act(pressEscape);
    expect(innerClose).toHaveBeenCalledTimes(1);
    expect(outerClose).not.toHaveBeenCalled();
    expect(layoutListener).not.toHaveBeenCalled();

    view.rerender(
      <>
        <ResponsiveDialog open onClose={outerClose} title="Outer">
          outer
        </ResponsiveDialog>
        <Modal open={false} onClose={innerClose} title="Inner" />
      </>,
    );
    expect(document.body.style.overflow).toBe('hidden');
    act(pressEscape);
    expect(outerClose).toHaveBeenCalledTimes(1);
    view.unmount();
    expect(document.body.style.overflow).toBe('');
    document.removeEventListener('keydown', layoutListener);
  });

  it('keeps a non-dismissable modal open on Escape and shows no close button', () => {
    const onClose = vi.fn();
    render(
      <Modal open onClose={onClose} title="Locked" dismissable={false}>
        body
      </Modal>,
    );
    act(pressEscape);
    expect(onClose).not.toHaveBeenCalled();
    expect(screen.queryByRole('button')).toBeNull();
  });
});

describe('dialogs', () => {
  const dialogs = [
    ['Modal', Modal, false],
    ['ResponsiveDialog', ResponsiveDialog, true],
  ] as const;

  it.each(dialogs)('%s takes the focus, keeps Tab inside and gives the focus back', (_name, Dialog) => {
    const opener = document.createElement('button');
    document.body.append(opener);
    opener.focus();
    const view = render(
      <Dialog open onClose={() => {}} title="Edit" footer={<button type="button">Save</button>}>
        <input aria-label="Name" />
      </Dialog>,
    );
    const panel = screen.getByRole('dialog', { name: 'Edit' });
    expect(panel.contains(document.activeElement)).toBe(true);
    const save = screen.getByRole('button', { name: 'Save' });
    save.focus();
    fireEvent.keyDown(save, { key: 'Tab' });
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Закрыть' }));
    fireEvent.keyDown(document.activeElement!, { key: 'Tab', shiftKey: true });
    expect(document.activeElement).toBe(save);
    view.rerender(<Dialog open={false} onClose={() => {}} title="Edit" />);
    expect(document.activeElement).toBe(opener);
    opener.remove();
  });

  it.each(dialogs)('%s: the overlay closes it only when it is the responsive one', (_name, Dialog, closesOnOverlay) => {
    const onClose = vi.fn();
    render(<Dialog open onClose={onClose}>body</Dialog>);
    fireEvent.mouseDown(screen.getByRole('dialog').parentElement!);
    expect(onClose).toHaveBeenCalledTimes(closesOnOverlay ? 1 : 0);
    fireEvent.click(screen.getByRole('button', { name: 'Закрыть' }));
    expect(onClose).toHaveBeenCalledTimes(closesOnOverlay ? 2 : 1);
  });
});

describe('usePopover', () => {
  function Menu() {
    const { open, toggle, rootRef } = usePopover();
    return (
      <div ref={rootRef}>
        <button type="button" aria-expanded={open} onClick={toggle}>
          Menu
        </button>
        {open && (
          <button type="button" autoFocus>
            Item
          </button>
        )}
      </div>
    );
  }

  it('closes on Escape and on a press outside, and Escape gives the focus back to the trigger', () => {
    render(<Menu />);
    const trigger = screen.getByRole('button', { name: 'Menu' });
    fireEvent.click(trigger);
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Item' }));
    act(pressEscape);
    expect(screen.queryByRole('button', { name: 'Item' })).toBeNull();
    expect(document.activeElement).toBe(trigger);
    fireEvent.click(trigger);
    fireEvent.pointerDown(document.body);
    expect(screen.queryByRole('button', { name: 'Item' })).toBeNull();
  });
});

describe('UnsavedChangesOverlay', () => {
  it('takes the focus on "Stay" when it appears over a form', () => {
    const onStay = vi.fn();
    const onLeave = vi.fn();
    render(<UnsavedChangesOverlay onStay={onStay} onLeave={onLeave} />);
    expect(document.activeElement).toBe(screen.getByRole('button', { name: 'Остаться' }));
    fireEvent.click(screen.getByRole('button', { name: 'Уйти без сохранения' }));
    expect(onLeave).toHaveBeenCalledTimes(1);
    expect(onStay).not.toHaveBeenCalled();
  });
});

describe('form fields', () => {
  it.each([
    ['Input', (props: Record<string, string>) => <Input {...props} />],
    ['Textarea', (props: Record<string, string>) => <Textarea {...props} />],
  ])('%s derives its id from the label and shows the error instead of the hint', (_name, field) => {
    render(field({ label: 'Sale \t  Price', error: 'Required', hint: 'Shown to buyers' }));
    const control = screen.getByLabelText('Sale Price');
    expect(control.id).toBe('sale-price');
    expect(screen.getByText('Required')).toBeTruthy();
    expect(screen.queryByText('Shown to buyers')).toBeNull();
    expect(control.getAttribute('aria-invalid')).toBe('true');
  });
});

describe('DataTable', () => {
  interface Row {
    id: number;
    name: string;
  }
  const columns: TableColumn<Row>[] = [{ key: 'name', header: 'Name', render: (r) => r.name }];
  const makeRows = (n: number) => Array.from({ length: n }, (_, i) => ({ id: i, name: `row ${i}` }));

  it('shows five fading placeholder rows while loading', () => {
    const { container } = render(<DataTable columns={columns} rows={makeRows(100)} rowKey={(r) => r.id} isLoading />);
    const placeholders = [...container.querySelectorAll('tr[data-placeholder-row]')] as HTMLElement[];
    expect(placeholders.map((r) => Number(r.style.opacity))).toEqual([1, 0.85, 0.7, 0.55, 0.4].map((o) => expect.closeTo(o, 5)));
    expect(screen.queryByText('row 0')).toBeNull();
  });

  it('titles an empty table in the interface language', () => {
    render(<DataTable columns={columns} rows={[]} rowKey={(r) => r.id} />);
    expect(screen.getByText('Нет данных')).toBeTruthy();
  });

  it('renders only the rows in view plus one beyond each edge', async () => {
    const height = vi.spyOn(HTMLElement.prototype, 'clientHeight', 'get').mockReturnValue(600);
    const width = vi.spyOn(HTMLElement.prototype, 'clientWidth', 'get').mockReturnValue(800);
    try {
      const { container } = render(<DataTable columns={columns} rows={makeRows(1000)} rowKey={(r) => r.id} virtual />);
      const rendered = () => [...container.querySelectorAll('tbody tr:not([data-spacer])')].map((r) => r.textContent);
      const spacer = (side: string) => (container.querySelector(`tr[data-spacer="${side}"] td`) as HTMLElement | null)?.style.height;
      expect(rendered()).toEqual(makeRows(13).map((r) => r.name));
      expect(spacer('after')).toBe(`${(1000 - 13) * 52}px`);

      const scroller = container.querySelector('[data-virtual]') as HTMLElement;
      expect(scroller.style.maxHeight).toBe('600px');
      await act(async () => {
        Object.defineProperty(scroller, 'scrollTop', { configurable: true, value: 52 * 500 });
        scroller.dispatchEvent(new Event('scroll'));
      });
      const names = rendered();
      expect(names[0]).toBe('row 499');
      expect(names).toHaveLength(14);
      expect(spacer('before')).toBe(`${499 * 52}px`);
      const before = parseFloat(spacer('before')!);
      const after = parseFloat(spacer('after')!);
      expect(before + names.length * 52 + after).toBe(52_000);
    } finally {
      height.mockRestore();
      width.mockRestore();
    }
  });
});

describe('rich text safety', () => {
  it.each([
    ['example.com/a', 'https://example.com/a'],
    ['http://x.test', 'http://x.test'],
    ['mailto:a@b.test', 'mailto:a@b.test'],
    ['tel:+7700', 'tel:+7700'],
    ['javascript:alert(1)', null],
    ['data:text/html,hi', null],
    ['  ', null],
  ])('link %s becomes %s', (typed, href) => {
    expect(normalizeLinkHref(typed)).toBe(href);
  });

  it('keeps only editor markup and safe links', () => {
    const html = sanitizeRichHtml(
      '<p onclick="x()">a<script>bad()</script><a href="javascript:alert(1)">j</a><a href="https://ok.test">ok</a><img src=x onerror=y></p>',
    );
    expect(html).toBe('<p>a<a>j</a><a href="https://ok.test" target="_blank" rel="noopener noreferrer">ok</a></p>');
  });
});
