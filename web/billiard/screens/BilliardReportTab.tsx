// The reports screen's billiard tab (loaded lazily when the tab is shown).
import type { ReportTabProps } from '@/app/featureContract';
import { BilliardReport } from '../components/BilliardReport';
import { useBilliardReport } from '../hooks/useBilliardReport';

export default function BilliardReportTab({ businessId, ready }: ReportTabProps) {
  const report = useBilliardReport(businessId, ready);
  return <BilliardReport days={report.days} onDays={report.setDays} daily={report.daily} tables={report.tables} loading={report.loading} failed={report.failed} />;
}
