// Steps a user takes in the shell's interface, shared by its tests: the products screen opened, a product added
// through its form (with a picked photo when asked), the till's shift opened and a cart paid by card.
import type { ShellSession } from './shellDriver';
import { CLICK, clickButton, clickText, dialogGone, fieldHolds, FILL, SCAN, SET_FIELD, shown } from './shellPage';

// The next file picker the page opens gets a photo-like JPEG of that size, drawn by the page's canvas.
const NEXT_PICKED_PHOTO = `
  const [width, height] = arguments;
  const click = HTMLInputElement.prototype.click;
  HTMLInputElement.prototype.click = function () {
    if (this.type !== 'file') return click.call(this);
    HTMLInputElement.prototype.click = click;
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const context = canvas.getContext('2d');
    const gradient = context.createLinearGradient(0, 0, width, height);
    gradient.addColorStop(0, '#3a7bd5');
    gradient.addColorStop(1, '#f2c94c');
    context.fillStyle = gradient;
    context.fillRect(0, 0, width, height);
    canvas.toBlob((blob) => {
      const transfer = new DataTransfer();
      transfer.items.add(new File([blob], 'photo.jpg', { type: 'image/jpeg' }));
      this.files = transfer.files;
      this.dispatchEvent(new Event('change'));
    }, 'image/jpeg', 0.95);
  };`;

export async function addProduct(session: ShellSession, name: string, price: string, barcode = '', photo = false): Promise<void> {
  await session.execute(clickText('button', 'Добавить товар'));
  await session.waitFor(fieldHolds('Название'), 30_000);
  await session.execute(SET_FIELD, ['[role="dialog"]', 'Название', name]);
  if (barcode) await session.execute(SET_FIELD, ['[role="dialog"]', 'Штрихкод', barcode]);
  if (photo) {
    await session.execute(clickText('[role="dialog"] [role="tab"]', 'Медиа'));
    await session.execute(NEXT_PICKED_PHOTO, [3000, 2000]);
    await session.execute(clickButton('Загрузить файл'));
    await session.waitFor(shown('[role="dialog"] img[src^="data:image/"]'), 30_000);
  }
  await session.execute(clickText('[role="dialog"] [role="tab"]', 'Цены и остатки'));
  await session.waitFor(`return [...document.querySelectorAll('[role="dialog"] label')].some((l) => l.textContent.trim() === 'Цена продажи')`);
  await session.execute(SET_FIELD, ['[role="dialog"]', 'Цена продажи', price]);
  await session.execute(clickButton('Добавить'));
  await session.waitFor(dialogGone, 30_000);
}

export async function openProducts(session: ShellSession): Promise<void> {
  await session.execute(CLICK, ['[data-testid="nav-products"]']);
  // The dashboard has an add button of its own.
  await session.waitFor(shown('[data-testid="products-search"]'), 60_000);
  await session.waitFor(`return [...document.querySelectorAll('button')].some((b) => b.textContent.trim() === 'Добавить товар' && !b.disabled)`, 60_000);
}

// The till's tabs, shown while a shift is open.
export const TILL_TABS = '[data-testid="pos-page"] [role="tablist"]';

// Opens the shift from its dialog, at the given warehouse or the one it chooses itself. The dialog shows before
// its warehouses are read, its button disabled until one is chosen.
export async function openShift(session: ShellSession, openingCash: string, warehouseId?: string): Promise<void> {
  if (warehouseId !== undefined) {
    await session.waitFor(shown(`[role="dialog"] option[value="${warehouseId}"]`), 30_000);
    await session.execute(SET_FIELD, ['[role="dialog"]', 'Склад', warehouseId]);
  }
  await session.execute(FILL, ['input[name="openingCash"]', openingCash]);
  await session.waitFor(`return document.querySelector('[data-testid="pos-open-shift-submit"]')?.disabled === false`, 30_000);
  await session.execute(CLICK, ['[data-testid="pos-open-shift-submit"]']);
  await session.waitFor(shown(TILL_TABS), 30_000);
}

// Opens the till from the menu, and its shift when none is open.
export async function openTill(session: ShellSession): Promise<void> {
  await session.execute(CLICK, ['[data-testid="nav-pos"]']);
  // The screen before may hold a tab list of its own while the till's loads.
  await session.waitFor(`return document.querySelector('${TILL_TABS}') || document.querySelector('input[name="openingCash"]')`, 30_000);
  if (await session.execute<boolean>(`return document.querySelector('input[name="openingCash"]') !== null`)) await openShift(session, '1000');
}

// Scans the codes, pays by card and answers the receipt's number once it shows; the receipt stays open.
export async function sellByCard(session: ShellSession, codes: readonly string[]): Promise<string> {
  for (const [i, code] of codes.entries()) {
    await session.execute(SCAN, [code]);
    await session.waitFor(`return document.querySelectorAll('[data-cart-line]').length > ${i}`);
  }
  await session.execute(CLICK, ['[data-testid="pos-pay"]']);
  await session.waitFor(shown('[data-method="card"]'));
  await session.execute(CLICK, ['[data-method="card"]']);
  await session.waitFor(`const b = document.querySelector('[data-testid="pos-payment-confirm"]'); return b && !b.disabled`);
  await session.execute(CLICK, ['[data-testid="pos-payment-confirm"]']);
  return session.waitFor<string>(`return document.querySelector('[data-receipt-number]')?.dataset.receiptNumber`, 30_000);
}
