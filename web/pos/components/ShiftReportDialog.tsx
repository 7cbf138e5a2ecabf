import { Printer } from 'lucide-react';
import { useUiStore } from '@/app/stores/useUiStore';
import { Button, Modal } from '@/app/ui';
import { useTranslate } from '@/i18n';
import { printLabelsFor } from '../print/printLabels';
import { printShiftReport } from '../print/printReceipt';
import { buildShiftReportText } from '../print/shiftReportText';
import type { PosSessionReport } from '../types';

// The report of a shift as it prints, with the print button; shown once the shift is closed.
export function ShiftReportDialog({ report, onClose }: { report: PosSessionReport | null; onClose: () => void }) {
  const t = useTranslate();
  const locale = useUiStore((s) => s.locale);
  if (!report) return null;
  return (
    <Modal
      open
      onClose={onClose}
      size="sm"
      title={t('pos.shift.report', 'Shift report')}
      footer={
        <>
          <Button variant="ghost" onClick={onClose}>
            {t('common.close', 'Close')}
          </Button>
          <Button data-testid="pos-print-report" leftIcon={<Printer className="size-4" />} onClick={() => printShiftReport(report)}>
            {t('pos.shift.printReport', 'Print report')}
          </Button>
        </>
      }
    >
      <pre data-shift-report-text className="mx-auto w-fit rounded-md bg-white p-3 font-mono text-[12px] leading-[1.5] whitespace-pre-wrap break-all text-black">
        {buildShiftReportText(report, printLabelsFor(locale))}
      </pre>
    </Modal>
  );
}
