import { beforeAll, describe, expect, it } from 'vitest';
import { getDb } from '../../tests/unit/testDb';
import { textSearch } from './likePatterns';

const NAMES = ['Хлеб ржаной', 'ХЛЕБЦЫ', 'Қымыз', 'Әлем шай', 'Сүт 2,5%', 'Сут 25', 'İstanbul çayı', 'ISPARTA gülü', 'ılık su', 'A_1 винт', 'AB1 винт', 'Молоко'];

async function found(text: string): Promise<string[]> {
  const db = await getDb();
  const match = textSearch(['name'], text);
  const rows = await db.select<{ name: string }>(`SELECT name FROM search_names WHERE ${match.sql} ORDER BY rowid`, match.values);
  return rows.map((row) => row.name);
}

beforeAll(async () => {
  const db = await getDb();
  await db.execute('CREATE TABLE IF NOT EXISTS search_names (name TEXT NOT NULL)');
  await db.execute('DELETE FROM search_names');
  await db.batch(NAMES.map((name) => ({ sql: 'INSERT INTO search_names (name) VALUES (?)', values: [name] })));
});

describe('text search in SQLite', () => {
  it.each<[string, string, string[]]>([
    ['Cyrillic in lower case finds the capitalised name', 'хлеб', ['Хлеб ржаной', 'ХЛЕБЦЫ']],
    ['Cyrillic in upper case', 'ХЛЕБ', ['Хлеб ржаной', 'ХЛЕБЦЫ']],
    ['a word inside the name', 'ржаной', ['Хлеб ржаной']],
    ['each word capitalised', 'хлеб Ржаной', ['Хлеб ржаной']],
    ['Kazakh қ', 'қымыз', ['Қымыз']],
    ['Kazakh ә', 'әлем', ['Әлем шай']],
    ['Kazakh ү', 'СҮТ', ['Сүт 2,5%']],
    ['Turkish dotted i', 'istanbul', ['İstanbul çayı']],
    ['Turkish dotless ı in upper case', 'ILIK', ['ılık su']],
    ['Turkish capital I in lower case', 'isparta', ['ISPARTA gülü']],
    ['"%" typed is a percent sign', '5%', ['Сүт 2,5%']],
    ['"_" typed is an underscore', 'a_1', ['A_1 винт']],
    ['surrounding spaces are ignored', '  молоко ', ['Молоко']],
  ])('%s', async (_name, text, expected) => {
    expect(await found(text)).toEqual(expected);
  });
});
