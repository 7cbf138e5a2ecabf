// Drawing under Xvfb, where the only OpenGL renderer is Mesa's software one: the shell draws its views without
// compositing there, and the driver's screenshots still answer and show the products table scrolled far down and
// an open dialog.
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { PNG } from 'pngjs';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { artifactDir } from '../support/browser';
import { pageRendered, ShellDriver, stopShell, type ShellSession } from '../support/shellDriver';
import { expectNothingCutInShell } from '../support/shellScreens';
import { shown } from '../support/shellPage';
import { localBusiness, storedBusinessEntries } from '../support/storedBusiness';

const shop = localBusiness('b-rendering', 'Corner shop');
const productCount = 2000;
const outDir = join(artifactDir(), 'shell-rendering');
let driver: ShellDriver;
let shell: ShellSession;

// 2,000 products in one statement through the page's own SQL plugin, once the page has migrated its database.
async function seedProducts(): Promise<void> {
  const db = 'sqlite:velmar.db';
  await shell.waitForDatabase(db);
  for (let waited = 0; ; waited += 200) {
    const business = await shell.select({ db, query: 'SELECT id FROM businesses WHERE id = ?', values: [shop.id] });
    if ('ok' in business && (business.ok as unknown[]).length === 1) break;
    if (waited > 30_000) throw new Error('the page did not store its business');
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
  const at = '2026-01-01T00:00:00.000Z';
  const inserted = await shell.invoke('plugin:sql|execute', {
    db,
    query: `INSERT INTO products (id, business_id, name, sku, sale_price, created_at, updated_at)
      WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?)
      SELECT 'p-' || i, ?, 'Товар ' || printf('%04d', i), 'SKU-' || i, i * 10, ?, ? FROM n`,
    values: [productCount, shop.id, at, at],
  });
  if (!('ok' in inserted)) throw new Error(inserted.error);
}

interface Screenshot {
  png: PNG;
  colours: number;
}

async function screenshot(name: string): Promise<Screenshot> {
  const file = Buffer.from(await shell.screenshot(), 'base64');
  writeFileSync(join(outDir, `${name}.png`), file);
  await expectNothingCutInShell(shell, name);
  const png = PNG.sync.read(file);
  const colours = new Set<number>();
  for (let i = 0; i < png.data.length; i += 4) colours.add(png.data.readUInt32BE(i));
  return { png, colours: colours.size };
}

// Share of the pixels inside the box that differ between two screenshots of the same size.
function changedShare(a: PNG, b: PNG, box: { x: number; y: number; width: number; height: number }): number {
  let changed = 0;
  let total = 0;
  for (let y = Math.max(0, Math.floor(box.y)); y < Math.min(a.height, box.y + box.height); y += 1) {
    for (let x = Math.max(0, Math.floor(box.x)); x < Math.min(a.width, box.x + box.width); x += 1) {
      const i = (y * a.width + x) * 4;
      total += 1;
      if (a.data.readUInt32BE(i) !== b.data.readUInt32BE(i)) changed += 1;
    }
  }
  return total ? changed / total : 0;
}

const boxOf = (css: string) =>
  shell.execute<{ x: number; y: number; width: number; height: number }>(
    `const box = document.querySelector(arguments[0]).getBoundingClientRect();
     return { x: box.x * devicePixelRatio, y: box.y * devicePixelRatio, width: box.width * devicePixelRatio, height: box.height * devicePixelRatio };`,
    [css],
  );

beforeAll(async () => {
  mkdirSync(outDir, { recursive: true });
  driver = await ShellDriver.start(undefined, { G_MESSAGES_DEBUG: 'velmar' });
  const first = await driver.newSession();
  await first.waitFor(pageRendered);
  await first.setLocalStorage(storedBusinessEntries(shop, []));
  await first.close();
  shell = await driver.newSession();
  await shell.setWindowRect({ width: 1280, height: 800 });
  await shell.waitFor(shown('[data-testid="app-layout"]'), 30_000);
  await seedProducts();
});

afterAll(() => stopShell(driver, shell));

describe('drawing with a software OpenGL renderer', () => {
  it('draws without compositing', () => {
    expect(driver.output()).toMatch(/hardware acceleration policy: never \(GL renderer: [^)]*(llvmpipe|softpipe|swrast)/i);
  });

  it('shows busy states still: spinners, skeletons and entrances run no animation', async () => {
    const still = await shell.execute<{ mark: string | null; running: Record<string, number> }>(`
      const host = document.createElement('div');
      host.innerHTML = '<span class="animate-spin"></span><div class="animate-pulse"></div><div class="animate-[velmar-pop-in_var(--duration-normal)_var(--easing-default)]"></div>';
      document.body.append(host);
      const running = Object.fromEntries([...host.children].map((element) => [element.className, element.getAnimations().length + (getComputedStyle(element).animationName === 'none' ? 0 : 1)]));
      host.remove();
      return { mark: document.documentElement.getAttribute('data-motion'), running };`);
    expect(still).toEqual({ mark: 'static', running: { 'animate-spin': 0, 'animate-pulse': 0, 'animate-[velmar-pop-in_var(--duration-normal)_var(--easing-default)]': 0 } });
  });

  // A rule that asks of any element whether it is its parent's last child (Tailwind's divide and space utilities:
  // `.x > :not(:last-child)`) makes WebKit restyle a parent's whole former last child when its last child changes:
  // body's, the whole page, at every dialog's opening and closing. Such a test must sit beside a class, id,
  // attribute or element name.
  it('has no style rule that tests every element for being the last of its parent', async () => {
    const unanchored = await shell.execute<string[]>(`
      const lastPosition = /(^|[\\s>+~,]|:(is|where)\\()\\*?(:[\\w-]+(\\([^()]*\\))?)*(:not\\()?:(last-child|last-of-type|only-child|only-of-type|nth-last-child|nth-last-of-type)/;
      const selectors = [];
      const walk = (rules) => {
        for (const rule of rules) {
          if (rule.selectorText) selectors.push(rule.selectorText);
          if (rule.cssRules) walk(rule.cssRules);
        }
      };
      for (const sheet of document.styleSheets) walk(sheet.cssRules);
      return selectors.length > 100 ? selectors.filter((selector) => lastPosition.test(selector)) : ['only ' + selectors.length + ' rules read'];`);
    expect(unanchored).toEqual([]);
  });

  it('draws the products table scrolled far down and an open dialog', { timeout: 240_000 }, async () => {
    await shell.execute('document.querySelector(arguments[0]).click()', ['[data-testid="nav-products"]']);
    await shell.waitFor(shown('[data-virtual] tbody tr'), 60_000);
    const top = await screenshot('products-top');
    expect(top.colours).toBeGreaterThan(50);

    const table = await boxOf('[data-virtual]');
    // Scrolled to the 1,500th row, by the height the table draws its rows at.
    await shell.execute(`const list = document.querySelector('[data-virtual]');
      list.scrollTop = list.querySelector('tbody tr:not([data-spacer])').offsetHeight * 1500;`);
    const rowAtTop = `const box = document.querySelector('[data-virtual]').getBoundingClientRect();
      const row = document.elementFromPoint(box.left + 40, box.top + 80)?.closest('tr');
      return row && /Товар 1[45]\\d\\d/.test(row.textContent) ? row.textContent : null;`;
    expect(await shell.waitFor<string>(rowAtTop)).toMatch(/Товар 1[45]\d\d/);
    const scrolled = await screenshot('products-scrolled');
    expect(scrolled.colours).toBeGreaterThan(50);
    // Other rows under the header: their names, codes and prices are drawn anew (about 2.6% of the table's pixels;
    // a frame left from before the scroll changes none).
    expect(changedShare(top.png, scrolled.png, table)).toBeGreaterThan(0.01);

    await shell.waitFor(`return [...document.querySelectorAll('button')].some((b) => b.textContent.includes('Добавить товар') && !b.disabled)`);
    await shell.execute(`[...document.querySelectorAll('button')].find((b) => b.textContent.includes('Добавить товар') && !b.disabled).click()`);
    await shell.waitFor(shown('[role="dialog"]'));
    const dialogBox = await boxOf('[role="dialog"]');
    const dialog = await screenshot('product-dialog');
    expect(dialog.colours).toBeGreaterThan(50);
    // The dialog's box over the dimmed table (about 55% of its pixels differ).
    expect(changedShare(scrolled.png, dialog.png, dialogBox)).toBeGreaterThan(0.3);
  });
});
