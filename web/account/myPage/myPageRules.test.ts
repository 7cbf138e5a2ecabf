import { describe, expect, it } from 'vitest';
import { canSendCustomRequest, customRequestBody, descriptionTooShort, toggleCustomOption, visibleCustomOptions } from './customRequest';
import { canSave, editorSections, initialSection, publicPageUrl, publishRefused, slugProblem, slugStateOf } from './editorRules';
import { EMPTY_PAGE_FORM, pageSaveBody, pageToForm, type PageForm } from './pageForm';
import { BUILTIN_PAGE_TEMPLATES, localizedText, mergeTemplates, propertyValue, shownPropertyColor, type TemplateProperty } from './pageTemplates';

const form = (changes: Partial<PageForm> = {}): PageForm => ({ ...EMPTY_PAGE_FORM, slug: 'my-shop', ...changes });

describe('rich text from and to the server', () => {
  it.each([
    ['a script element', '<p>Hi</p><script>alert(1)</script>', '<p>Hi</p>'],
    ['an event handler', '<p onclick="alert(1)">Hi <img src=x onerror="alert(1)"></p>', '<p>Hi </p>'],
    ['a javascript: link', '<p><a href="javascript:alert(1)">x</a></p>', '<p><a>x</a></p>'],
    ['a data: link', '<p><a href="data:text/html,<script>alert(1)</script>">x</a></p>', '<p><a>x</a></p>'],
    ['a frame and a style', '<iframe src="https://evil.test"></iframe><style>p{}</style><p style="color:red">x</p>', '<p>x</p>'],
    [
      'the formatting the editor makes',
      '<h2>Title</h2><p><strong>b</strong> <em>i</em> <a href="https://shop.test">link</a></p><ul><li>one</li></ul><blockquote>q</blockquote>',
      '<h2>Title</h2><p><strong>b</strong> <em>i</em> <a href="https://shop.test" target="_blank" rel="noopener noreferrer">link</a></p><ul><li>one</li></ul><blockquote>q</blockquote>',
    ],
    ['a mail link', '<p><a href="mailto:a@b.test">mail</a></p>', '<p><a href="mailto:a@b.test">mail</a></p>'],
  ])('%s: cleaned when loaded and again before it is saved', (_name, html, clean) => {
    expect(pageToForm({ about: html }).about).toBe(clean);
    expect(pageSaveBody(form({ about: html }), []).about).toBe(clean);
  });

  it.each([
    ['nothing', ''],
    ['an empty paragraph', '<p></p>'],
    ['only a script', '<script>alert(1)</script>'],
  ])('about with %s is left out of the save', (_name, html) => {
    expect(pageSaveBody(form({ about: html }), [])).not.toHaveProperty('about');
  });
});

describe('pageSaveBody', () => {
  it.each<[string, Partial<PageForm>, Record<string, unknown>, string[]]>([
    ['slug trimmed and lower-cased', { slug: '  My-Shop ' }, { slug: 'my-shop' }, []],
    ['handles lose one leading at sign', { instagram: ' @@shop ', telegram: '@tg' }, { instagram: '@shop', telegram: 'tg' }, []],
    ['empty texts left out', { displayName: '  ', phone: '', website: ' ' }, {}, ['displayName', 'phone', 'website', 'seoDescription', 'address']],
    ['texts trimmed', { displayName: ' Acme ', address: ' Abay 1 ' }, { displayName: 'Acme', address: 'Abay 1' }, []],
    ['images left out while empty', { logoUrl: null, coverUrl: 'data:image/png;base64,AA' }, { coverUrl: 'data:image/png;base64,AA' }, ['logoUrl']],
  ])('%s', (_name, changes, expected, absent) => {
    const body = pageSaveBody(form(changes), []);
    expect(body).toMatchObject(expected);
    for (const key of absent) expect(body).not.toHaveProperty(key);
  });

  it.each([
    ['0', undefined],
    ['abc', undefined],
    ['', undefined],
    ['-5', undefined],
    ['1500', 1500],
    ['99.5', 99.5],
  ])('minimum order %j is sent as %j', (typed, sent) => {
    const shop = pageSaveBody(form({ minOrder: typed }), []).shopSettings as Record<string, unknown>;
    if (sent === undefined) expect(shop).not.toHaveProperty('minOrder');
    else expect(shop.minOrder).toBe(sent);
  });

  it('sends only complete hours rows, the theme, the shop settings and the public modules', () => {
    const body = pageSaveBody(
      form({
        hours: [
          { day: 'Пн', open: '09:00', close: '18:00' },
          { day: 'Вт', open: '09:00', close: '' },
        ],
        deliveryInfo: '  Courier  ',
        requireAddress: true,
        custom: { heroTitle: 'Hi' },
      }),
      ['business_page'],
    );
    expect(body.hours).toEqual([{ day: 'Пн', open: '09:00', close: '18:00' }]);
    expect(body.theme).toEqual({ template: 'storefront', colorScheme: 'sand', fontPairing: 'friendly', accent: '#f59e0b', custom: { heroTitle: 'Hi' } });
    expect(body.shopSettings).toEqual({ deliveryInfo: 'Courier', requireAddress: true });
    expect(body.publicModules).toEqual(['business_page']);
  });
});

describe('pageToForm', () => {
  it('gives the empty form with the suggested address when there is no page', () => {
    expect(pageToForm(null, 'acme')).toEqual({ ...EMPTY_PAGE_FORM, slug: 'acme' });
    expect(pageToForm(null, null).slug).toBe('');
  });

  it('reads a saved page back into the form it was saved from', () => {
    const saved = form({
      published: true,
      mainView: 'shop',
      displayName: 'Acme',
      about: '<p>About</p>',
      instagram: 'acme',
      hours: [{ day: 'Сб', open: '10:00', close: '16:00' }],
      colorScheme: 'ink',
      accent: '#123abc',
      minOrder: '1500',
      requireAddress: true,
      custom: { heroTitle: 'Hi' },
    });
    expect(pageToForm(pageSaveBody(saved, ['business_page']))).toEqual(saved);
  });

  it.each<[string, Record<string, unknown>, Partial<PageForm>]>([
    ['an unknown main view is the page', { mainView: 'other' }, { mainView: 'page' }],
    ['hours and gallery that are not lists are empty', { hours: 'Mon-Fri', gallery: {} }, { hours: [], gallery: [] }],
    ['a broken accent takes the default', { theme: { accent: 'red' } }, { accent: '#f59e0b' }],
    ['a missing theme takes the defaults', { theme: null }, { template: 'storefront', colorScheme: 'sand', fontPairing: 'friendly', custom: {} }],
    ['texts that are not text are empty', { displayName: 42, phone: null }, { displayName: '', phone: '' }],
  ])('%s', (_name, page, expected) => {
    expect(pageToForm({ slug: 's', ...page })).toMatchObject(expected);
  });
});

describe('templates', () => {
  const server = (key: string, extra: Record<string, unknown> = {}) => ({ key, label: { en: key.toUpperCase(), ru: key }, ...extra });

  it('a server "storefront" replaces the built-in one in its place, others follow with their defaults', () => {
    const merged = mergeTemplates([server('bold'), server('storefront', { source: 'builtin', previewBg: '#000000' }), { label: 'no key' }], 'storefront');
    expect(merged.map((t) => t.key)).toEqual(['storefront', 'bold']);
    expect(merged[0].previewBg).toBe('#000000');
    expect(merged[1]).toMatchObject({ previewBg: '#ffffff', previewFont: '-apple-system, sans-serif', previewImageUrl: null, properties: [] });
  });

  it('a stored key that neither list knows shows as a custom placeholder named by its key', () => {
    const merged = mergeTemplates([], 'gone');
    expect(merged[0]).toBe(BUILTIN_PAGE_TEMPLATES[0]);
    expect(merged[1]).toMatchObject({ key: 'gone', label: { en: 'gone', ru: 'gone' }, source: 'custom' });
  });

  it.each<[Parameters<typeof localizedText>[0], 'ru' | 'en' | 'de', string]>([
    ['plain', 'ru', 'plain'],
    [{ en: 'Hello', ru: 'Привет' }, 'ru', 'Привет'],
    [{ en: 'Hello', ru: 'Привет' }, 'de', 'Hello'],
    [{ ru: 'Привет' }, 'en', 'Привет'],
    [{ en: 'Hello' }, 'ru', 'Hello'],
    [{}, 'en', ''],
    [undefined, 'en', ''],
  ])('localizedText(%j, %s) is %j', (text, locale, expected) => {
    expect(localizedText(text, locale)).toBe(expected);
  });

  const property = (type: string, extra: Partial<TemplateProperty> = {}): TemplateProperty => ({ key: 'p', type, label: 'P', ...extra });
  it.each<[TemplateProperty, Record<string, unknown>, unknown]>([
    [property('boolean'), {}, false],
    [property('text'), {}, ''],
    [property('number', { default: 3 }), {}, 3],
    [property('select', { default: 'a' }), { p: 'b' }, 'b'],
    [property('boolean', { default: true }), { p: false }, false],
  ])('the value shown for %j with %j is %j', (definition, values, shown) => {
    expect(propertyValue(definition, values)).toBe(shown);
  });

  it.each([
    ['backgroundColor', undefined, '#f4f1eb'],
    ['cardColor', 'blue', '#fffdfa'],
    ['cardColor', '#112233', '#112233'],
  ])('a colour property %s storing %j shows %s', (key, stored, shown) => {
    expect(shownPropertyColor(key, stored)).toBe(shown);
  });
});

describe('editor rules', () => {
  it.each<[string[], string[], { page: boolean; shop: boolean; publicModules: string[] }, 'page' | 'shop']>([
    [[], [], { page: false, shop: false, publicModules: [] }, 'page'],
    [['business_page'], [], { page: true, shop: false, publicModules: ['business_page'] }, 'page'],
    [[], ['online_shop'], { page: false, shop: true, publicModules: ['online_shop'] }, 'shop'],
    [['online_shop'], ['business_page', 'crm'], { page: true, shop: true, publicModules: ['business_page', 'online_shop'] }, 'page'],
  ])('server %j and local %j modules give %j, first tab %s', (server, local, sections, tab) => {
    const found = editorSections(server, local);
    expect(found).toEqual(sections);
    expect(initialSection(found)).toBe(tab);
  });

  it.each([
    [{ available: true }, 'available'],
    [{ available: false, reason: 'reserved' }, 'reserved'],
    [{ available: false, reason: 'format' }, 'format'],
    [{ available: false, reason: 'banned' }, 'taken'],
    [{ available: false }, 'taken'],
  ])('availability %j is %s', (answer, state) => {
    expect(slugStateOf(answer)).toBe(state);
  });

  it.each([
    ['', 'available', 'empty'],
    ['  ', 'idle', 'empty'],
    ['shop', 'taken', 'taken'],
    ['shop', 'format', 'format'],
    ['shop', 'checking', null],
    ['shop', 'idle', null],
  ] as const)('slug %j while %s has problem %j', (slug, state, problem) => {
    expect(slugProblem(slug, state)).toBe(problem);
  });

  it.each([
    [{ problem: 'empty', dirty: true, exists: false, saving: false }, false],
    [{ problem: null, dirty: false, exists: true, saving: false }, false],
    [{ problem: null, dirty: false, exists: false, saving: false }, true],
    [{ problem: null, dirty: true, exists: true, saving: false }, true],
    [{ problem: null, dirty: true, exists: true, saving: true }, false],
  ] as const)('saving allowed for %j: %s', (state, allowed) => {
    expect(canSave(state)).toBe(allowed);
  });

  it('refuses publishing without a public module only', () => {
    expect(publishRefused(true, [])).toBe(true);
    expect(publishRefused(false, [])).toBe(false);
    expect(publishRefused(true, ['online_shop'])).toBe(false);
  });

  it('builds the public address under the server origin', () => {
    expect(publicPageUrl('https://velmar.test/', ' my-shop ')).toBe('https://velmar.test/my-shop');
  });
});

describe('custom page request', () => {
  it('offers the mobile app right after a chosen online shop, and unchoosing the shop drops it', () => {
    expect(visibleCustomOptions([])).not.toContain('mobile_app');
    let chosen = toggleCustomOption([], 'online_shop');
    const shown = visibleCustomOptions(chosen);
    expect(shown[shown.indexOf('online_shop') + 1]).toBe('mobile_app');
    chosen = toggleCustomOption(toggleCustomOption(chosen, 'mobile_app'), 'seo');
    expect(chosen).toEqual(['online_shop', 'mobile_app', 'seo']);
    expect(toggleCustomOption(chosen, 'online_shop')).toEqual(['seo']);
  });

  it.each([
    ['', false, false],
    ['   short  ', true, false],
    ['123456789', true, false],
    [' 1234567890 ', false, true],
  ])('description %j: too short %s, can send %s', (description, tooShort, sendable) => {
    expect(descriptionTooShort(description)).toBe(tooShort);
    expect(canSendCustomRequest(description, false)).toBe(sendable);
    expect(canSendCustomRequest(description, true)).toBe(false);
  });

  it('sends the description trimmed and leaves an empty contact out', () => {
    expect(customRequestBody(['seo'], '  A long enough text ', '  ')).toEqual({ options: ['seo'], description: 'A long enough text' });
    expect(customRequestBody([], 'A long enough text', ' @me ')).toMatchObject({ contact: '@me' });
  });
});
