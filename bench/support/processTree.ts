// Resident memory of a process and everything it started (web views run in child processes).
import { readFileSync, readdirSync } from 'node:fs';

function parentOf(pid: number): number | null {
  try {
    const stat = readFileSync(`/proc/${pid}/stat`, 'utf8');
    return Number(stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
  } catch {
    return null;
  }
}

export function descendants(root: number): number[] {
  const children = new Map<number, number[]>();
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    const parent = parentOf(Number(entry));
    if (parent !== null) children.set(parent, [...(children.get(parent) ?? []), Number(entry)]);
  }
  const found: number[] = [];
  const queue = [...(children.get(root) ?? [])];
  while (queue.length) {
    const pid = queue.shift()!;
    found.push(pid);
    queue.push(...(children.get(pid) ?? []));
  }
  return found;
}

// Kibibytes from /proc: resident set (counts shared libraries in every process) and proportional set size.
function memoryOf(pid: number): { rss: number; pss: number } {
  try {
    const rollup = readFileSync(`/proc/${pid}/smaps_rollup`, 'utf8');
    const field = (name: string) => Number(new RegExp(`^${name}:\\s+(\\d+) kB`, 'm').exec(rollup)?.[1] ?? 0);
    return { rss: field('Rss'), pss: field('Pss') };
  } catch {
    return { rss: 0, pss: 0 };
  }
}

// Resident set of one process, MiB (0 when it is gone).
export function residentMiB(pid: number): number {
  return memoryOf(pid).rss / 1024;
}

// The command line a process was started with.
export function commandLine(pid: number): string {
  try {
    return readFileSync(`/proc/${pid}/cmdline`, 'utf8').replaceAll('\0', ' ');
  } catch {
    return '';
  }
}

export function treeMemory(pids: number[]): { rssMiB: number; pssMiB: number; processes: number } {
  const figures = pids.map(memoryOf).filter((m) => m.rss > 0);
  const sum = (key: 'rss' | 'pss') => figures.reduce((total, m) => total + m[key], 0) / 1024;
  return { rssMiB: sum('rss'), pssMiB: sum('pss'), processes: figures.length };
}
