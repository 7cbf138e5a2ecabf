import { describe, expect, it } from 'vitest';
import type { CrmClient } from '../types';
import { allTags, crmTiles, filterClients } from './clientList';
import { clientDebt, totalDebt } from './debt';
import { addTag, removeTag, sameTags } from './tagEditor';

function client(name: string, fields: Partial<CrmClient> = {}): CrmClient {
  return {
    id: name,
    businessId: 'b1',
    name,
    phone: null,
    email: null,
    note: null,
    tags: [],
    createdAt: '',
    updatedAt: '',
    totalPurchases: 0,
    totalPaid: 0,
    debt: 0,
    overdueReminders: 0,
    commentCount: 0,
    ...fields,
  };
}

const CLIENTS = [
  client('Анна Петрова', { phone: '+7 701 555 11 22', tags: ['vip', 'опт'], debt: 150.1, overdueReminders: 2 }),
  client('Boris', { email: 'Boris@Mail.TEST', tags: ['vip'], debt: -200 }),
  client('Chen', { tags: ['опт'], debt: 0.2, overdueReminders: 1 }),
  client('Dana'),
];

describe('the shown clients and their tiles', () => {
  it.each([
    ['everyone', null, '', ['Анна Петрова', 'Boris', 'Chen', 'Dana'], { clients: 4, totalDebt: 150.3, overdue: 3 }],
    ['a tag', 'vip', '', ['Анна Петрова', 'Boris'], { clients: 2, totalDebt: 150.1, overdue: 2 }],
    ['a Cyrillic name in another case', null, '  АННА ', ['Анна Петрова'], { clients: 1, totalDebt: 150.1, overdue: 2 }],
    ['part of a phone', null, '555 11', ['Анна Петрова'], { clients: 1, totalDebt: 150.1, overdue: 2 }],
    ['an e-mail in another case', null, 'boris@mail', ['Boris'], { clients: 1, totalDebt: 0, overdue: 0 }],
    ['a tag and a search', 'опт', 'chen', ['Chen'], { clients: 1, totalDebt: 0.2, overdue: 1 }],
    ['nothing found', 'vip', 'Dana', [], { clients: 0, totalDebt: 0, overdue: 0 }],
  ])('%s', (_name, tag, search, names, tiles) => {
    const shown = filterClients(CLIENTS, tag, search);
    expect(shown.map((c) => c.name)).toEqual(names);
    expect(crmTiles(shown)).toEqual(tiles);
  });

  it('lists every tag once, sorted', () => {
    expect(allTags(CLIENTS)).toEqual(['vip', 'опт']);
  });
});

describe('debts', () => {
  it.each([
    [1000, 1200, -200],
    [0.3, 0.1, 0.2],
    [100.1, 100.1, 0],
    [1234567.89, 0.01, 1234567.88],
  ])('purchases %d less payments %d is %d', (purchases, paid, debt) => {
    expect(clientDebt(purchases, paid)).toBe(debt);
  });

  it('adds only what is owed, exactly', () => {
    expect(totalDebt([0.1, 0.2, -5, 0])).toBe(0.3);
  });
});

describe('the tag editor', () => {
  it.each([
    ['a new tag, trimmed', ['vip'], ' опт ', ['vip', 'опт']],
    ['a tag already there', ['vip'], 'vip', ['vip']],
    ['empty text', ['vip'], '   ', ['vip']],
  ])('adds %s', (_name, tags, text, result) => {
    expect(addTag(tags, text)).toEqual(result);
  });

  it('removes a tag and compares lists in order', () => {
    expect(removeTag(['a', 'b', 'c'], 'b')).toEqual(['a', 'c']);
    expect(sameTags(['a', 'b'], ['a', 'b'])).toBe(true);
    expect(sameTags(['a', 'b'], ['b', 'a'])).toBe(false);
    expect(sameTags(['a'], ['a', 'b'])).toBe(false);
  });
});
