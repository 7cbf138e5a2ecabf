// A transaction batch's answer as both back-ends send it: per statement [rows affected, last insert id], with
// the rows third when the statement answers columns.
import { rowObjects, type RowSet } from './rowSet';
import type { StatementResult } from './types';

export type StatementAnswer = [rowsAffected: number, lastInsertId: number] | [rowsAffected: number, lastInsertId: number, rows: RowSet];

export function statementResults(answers: readonly StatementAnswer[]): StatementResult[] {
  return answers.map(([rowsAffected, lastInsertId, rows]) => ({ rowsAffected, lastInsertId, rows: rows ? rowObjects(rows) : [] }));
}
