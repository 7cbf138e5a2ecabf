// Figures of the billiard club for its screen, the dashboard and the reports.
import { getDb } from '@/db/handle';
import type { BilliardDailyStat, BilliardDashboardStats, BilliardTableStat } from '../types';
import { localDayStart } from '@/i18n';

const DAY_MS = 86_400_000;

// Open sessions, the income of the sessions ended today (local day, half-open) and the reservations to come.
export async function getBilliardDashboardStats(businessId: string, now = new Date()): Promise<BilliardDashboardStats> {
  const start = localDayStart(now);
  const end = localDayStart(now, 1);
  const [row] = await (await getDb()).select<{ active: number; revenue: number; upcoming: number }>(
    `SELECT
       (SELECT COUNT(*) FROM billiard_sessions WHERE business_id = ? AND ended_at IS NULL) AS active,
       (SELECT COALESCE(SUM(amount), 0) FROM billiard_sessions WHERE business_id = ? AND ended_at >= ? AND ended_at < ?) AS revenue,
       (SELECT COUNT(*) FROM billiard_reservations WHERE business_id = ? AND reserved_from >= ? AND status NOT IN ('cancelled', 'arrived')) AS upcoming`,
    [businessId, businessId, start, end, businessId, now.toISOString()],
  );
  return { activeTables: Number(row?.active ?? 0), todayRevenue: Number(row?.revenue ?? 0), upcomingReservations: Number(row?.upcoming ?? 0) };
}

const sinceDay = (days: number, now: Date) => new Date(now.getTime() - days * DAY_MS).toISOString().slice(0, 10);

// Finished sessions per start day (UTC) since `days` ago, oldest day first.
export async function getBilliardDailyStats(businessId: string, days = 30, now = new Date()): Promise<BilliardDailyStat[]> {
  const rows = await (await getDb()).select<{ date: string; sessions: number; revenue: number }>(
    `SELECT date(started_at) AS date, COUNT(*) AS sessions, COALESCE(SUM(amount), 0) AS revenue
     FROM billiard_sessions
     WHERE business_id = ? AND ended_at IS NOT NULL AND started_at >= ?
     GROUP BY date(started_at) ORDER BY date ASC`,
    [businessId, sinceDay(days, now)],
  );
  return rows.map((row) => ({ date: String(row.date), sessions: Number(row.sessions), revenue: Number(row.revenue) }));
}

// Finished sessions per table since `days` ago, highest revenue first.
export async function getBilliardTableStats(businessId: string, days = 30, now = new Date()): Promise<BilliardTableStat[]> {
  const rows = await (await getDb()).select<{ table_name: string; sessions: number; revenue: number; avg_minutes: number }>(
    `SELECT t.name AS table_name, COUNT(s.id) AS sessions, COALESCE(SUM(s.amount), 0) AS revenue,
            COALESCE(AVG(s.duration_minutes), 0) AS avg_minutes
     FROM billiard_sessions s JOIN billiard_tables t ON t.id = s.table_id
     WHERE s.business_id = ? AND s.ended_at IS NOT NULL AND s.started_at >= ?
     GROUP BY t.id, t.name ORDER BY revenue DESC, t.name, t.id`,
    [businessId, sinceDay(days, now)],
  );
  return rows.map((row) => ({
    tableName: String(row.table_name),
    sessions: Number(row.sessions),
    revenue: Number(row.revenue),
    avgMinutes: Math.round(Number(row.avg_minutes)),
  }));
}
