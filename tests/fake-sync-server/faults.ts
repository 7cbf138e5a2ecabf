import type { EndlessAnswer } from './endlessAnswer';

// Scriptable failures of the fake server: the first matching rule answers instead of the real handler.
export interface FaultRule {
  method?: string;
  // A path below "/api/v1" ("/sync/push"), or a pattern tested against it.
  path: string | RegExp;
  // How many requests the rule answers; unlimited when absent.
  times?: number;
  status?: number;
  body?: unknown;
  // Sent as it is instead of a JSON body (an HTML page, an empty answer), as "text/html" unless the headers say.
  raw?: string;
  headers?: Record<string, string>;
  // Wait this long, then answer (with the fault, or with the real handler when no status is given).
  delayMs?: number;
  // Never answer.
  hang?: boolean;
  // Answer 200 with a pull page that never ends.
  endless?: EndlessAnswer;
}

export const BUSINESS_BLOCKED_BODY = { code: 'BUSINESS_BLOCKED', message: 'This business is blocked by the administrator.' };

export class FaultScript {
  private rules: Array<FaultRule & { used: number }> = [];

  add(rule: FaultRule): void {
    this.rules.push({ ...rule, used: 0 });
  }

  clear(): void {
    this.rules = [];
  }

  // The rule that answers this request, counted as used.
  take(method: string, path: string): FaultRule | undefined {
    const rule = this.rules.find(
      (r) =>
        (!r.method || r.method.toUpperCase() === method) &&
        (typeof r.path === 'string' ? r.path === path : r.path.test(path)) &&
        (r.times === undefined || r.used < r.times),
    );
    if (rule) rule.used += 1;
    return rule;
  }
}
