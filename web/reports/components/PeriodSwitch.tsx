import { Tabs } from '@/app/ui';
import type { DashboardPeriod } from '../types';

export function PeriodSwitch({ period, labels, onChange }: { period: DashboardPeriod; labels: Record<DashboardPeriod, string>; onChange: (period: DashboardPeriod) => void }) {
  const tabs = (Object.keys(labels) as DashboardPeriod[]).map((key) => ({ key, label: labels[key] }));
  return <Tabs tabs={tabs} activeKey={period} onChange={(key) => onChange(key as DashboardPeriod)} />;
}
