import { afterEach, describe, expect, it } from 'vitest';
import { abcClassOf, classifyAbc, summariseAbc } from './abcClasses';
import { getDashboardRange } from './dashboardRange';
import { feedbackBody } from './feedbackBody';
import { syncCard } from './moduleCardFigures';
import { movementQueryFilter, NO_MOVEMENT_FILTER } from './movementFilter';
import { toAdminWarning, toFeaturedItems, toNewsItems, warningTone, warningVisible } from './serverContent';

const originalZone = process.env.TZ;
afterEach(() => {
  process.env.TZ = originalZone;
});

describe('ABC classes', () => {
  it.each([
    { revenues: [50, 30, 15, 5], classes: 'AABC' },
    // In floats the third cumulative share is 95.00000000000001.
    { revenues: [103, 21, 9, 7], classes: 'ABBC' },
    { revenues: [80, 15, 5], classes: 'ABC' },
    { revenues: [100], classes: 'C' },
    { revenues: [0, 0, 0], classes: 'CCC' },
  ])('$revenues give $classes', ({ revenues, classes }) => {
    const rows = classifyAbc(revenues.map((revenue, n) => ({ id: `p${n}`, name: `P${n}`, sku: '', revenueMinor: revenue * 100 })));
    expect(rows.map((row) => row.class).join('')).toBe(classes);
  });

  it('compares the cumulative revenue with the limits exactly', () => {
    expect([abcClassOf(80, 100), abcClassOf(81, 100), abcClassOf(95, 100), abcClassOf(96, 100)]).toEqual(['A', 'B', 'B', 'C']);
  });

  it('sums each class with its share in whole percent, 0 % each without revenue', () => {
    const rows = classifyAbc([5000, 3000, 1500, 500].map((revenueMinor, n) => ({ id: `p${n}`, name: '', sku: '', revenueMinor })));
    expect(summariseAbc(rows)).toEqual([
      { abcClass: 'A', count: 2, revenue: 80, sharePercent: 80 },
      { abcClass: 'B', count: 1, revenue: 15, sharePercent: 15 },
      { abcClass: 'C', count: 1, revenue: 5, sharePercent: 5 },
    ]);
    expect(summariseAbc(classifyAbc([{ id: 'a', name: '', sku: '', revenueMinor: 0 }])).map((s) => s.sharePercent)).toEqual([0, 0, 0]);
  });
});

describe('dashboard periods', () => {
  it.each([
    { zone: 'Asia/Almaty', month: ['2026-11-30T19:00:00.000Z', '2026-12-14T19:00:00.000Z'], week: '2026-12-07T19:00:00.000Z' },
    { zone: 'America/New_York', month: ['2026-12-01T05:00:00.000Z', '2026-12-15T05:00:00.000Z'], week: '2026-12-08T05:00:00.000Z' },
  ])('on 14 December in $zone the month and the week start at local midnights', ({ zone, month, week }) => {
    process.env.TZ = zone;
    const now = new Date(2026, 11, 14, 15, 30);
    expect(getDashboardRange('month', now)).toEqual({ dateFrom: month[0], dateTo: month[1] });
    expect(getDashboardRange('week', now)).toEqual({ dateFrom: week, dateTo: month[1] });
    expect(getDashboardRange('all', now)).toEqual({});
  });
});

describe('the movement filter', () => {
  it.each([
    { name: 'no dates', input: {}, filter: {} },
    { name: 'one day', input: { from: '2026-03-10', to: '2026-03-10' }, filter: { dateFrom: new Date(2026, 2, 10).toISOString(), dateTo: new Date(2026, 2, 11).toISOString() } },
    { name: 'only an end', input: { to: '2026-03-10', productId: 'p1' }, filter: { productId: 'p1', dateTo: new Date(2026, 2, 11).toISOString() } },
    { name: 'the end before the start', input: { from: '2026-03-10', to: '2026-03-09' }, filter: null },
    { name: 'a date that is no date', input: { from: '10.03.2026' }, filter: null },
  ])('$name', ({ input, filter }) => {
    expect(movementQueryFilter({ ...NO_MOVEMENT_FILTER, ...input })).toEqual(filter);
  });
});

describe('what the server sends', () => {
  it('keeps only web addresses for links and pictures and drops items without them', () => {
    const featured = toFeaturedItems([
      { id: 1, title: 'Safe', imageUrl: 'https://cdn.example/a.png', linkUrl: 'https://example.com/x' },
      { id: 2, title: 'Script link', imageUrl: 'https://cdn.example/b.png', linkUrl: 'javascript:alert(1)' },
      { id: 3, title: 'Data picture', imageUrl: 'data:image/png;base64,AAAA' },
      'not an object',
    ]);
    expect(featured).toEqual([
      { id: '1', title: 'Safe', subtitle: undefined, imageUrl: 'https://cdn.example/a.png', linkUrl: 'https://example.com/x' },
      { id: '2', title: 'Script link', subtitle: undefined, imageUrl: 'https://cdn.example/b.png', linkUrl: undefined },
    ]);
    expect(toNewsItems([{ id: 'n', title: 'T', body: '<b>x</b>', imageUrl: 'file:///etc/passwd', publishedAt: '2026-01-01' }])).toEqual([
      { id: 'n', title: 'T', body: '<b>x</b>', imageUrl: undefined, publishedAt: '2026-01-01' },
    ]);
    expect(toNewsItems({ items: [] })).toEqual([]);
  });

  it.each([
    { warning: { active: true, show: true, message: 'Works tonight' }, visible: true },
    { warning: { active: true, show: false, message: 'Works tonight' }, visible: false },
    { warning: { active: true, show: true, message: '  ' }, visible: false },
    { warning: { active: 'yes', show: true, message: 'x' }, visible: false },
    { warning: null, visible: false },
  ])('a warning $warning shows: $visible', ({ warning, visible }) => {
    expect(warningVisible(toAdminWarning(warning))).toBe(visible);
  });

  it.each([
    ['error', 'error'],
    ['message', 'message'],
    ['info', 'warning'],
    ['', 'warning'],
  ])('type %s looks like %s', (type, tone) => {
    expect(warningTone(type)).toBe(tone);
  });
});

describe('the sync card', () => {
  it.each([
    { name: 'a manual sync running', figures: { manualSyncRunning: true, pendingCount: 3, errorCount: 0, status: 'syncing', lastSyncAt: null }, value: '...', sub: 'syncing', tone: 'amber' },
    { name: 'operations waiting', figures: { manualSyncRunning: false, pendingCount: 3, errorCount: 1, status: 'online', lastSyncAt: 'x' }, value: '3', sub: 'pending', tone: 'amber' },
    { name: 'many operations waiting', figures: { manualSyncRunning: false, pendingCount: 12500, errorCount: 0, status: 'online', lastSyncAt: 'x' }, value: '12\u00a0500', sub: 'pending', tone: 'amber' },
    { name: 'a failed sync', figures: { manualSyncRunning: false, pendingCount: 0, errorCount: 0, status: 'error', lastSyncAt: 'x' }, value: 'error', sub: 'last', tone: 'red' },
    { name: 'all sent', figures: { manualSyncRunning: false, pendingCount: 0, errorCount: 0, status: 'online', lastSyncAt: 'x' }, value: 'online', sub: 'last', tone: 'green' },
    { name: 'never synced', figures: { manualSyncRunning: false, pendingCount: 0, errorCount: 0, status: 'offline', lastSyncAt: null }, value: 'offline', sub: 'never', tone: 'green' },
  ])('$name', ({ figures, value, sub, tone }) => {
    const card = syncCard(figures);
    expect([card.value, card.sub.kind, card.tone, card.alert]).toEqual([value, sub, tone, tone !== 'green']);
  });
});

describe('the feedback body', () => {
  it('sends the optional fields only when given', () => {
    expect(feedbackBody({ rating: 4, easeOfUse: 0, recommend: true, comment: '   ' }, '1.0.10')).toEqual({ rating: 4, recommend: true, appVersion: '1.0.10' });
    expect(feedbackBody({ rating: 2, easeOfUse: 3, recommend: false, comment: ' slow ' }, null)).toEqual({ rating: 2, recommend: false, easeOfUse: 3, comment: 'slow' });
  });
});
