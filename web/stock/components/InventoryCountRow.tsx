import { Check } from 'lucide-react';
import { useState } from 'react';
import { classNames } from '@/app/ui';
import { formatPackagedQty, hasPackaging, splitIntoPackages, toBaseQty, unitShortLabel } from '@/catalogue';
import { formatQuantity, formatSignedQuantity, parseTypedNumber, useTranslate } from '@/i18n';
import type { InventoryLine } from '../types';

export interface InventoryCountRowProps {
  line: InventoryLine;
  open: boolean;
  onCount: (qty: number) => void;
}

const wholeOrEmpty = (text: string) => text.trim() === '' || /^\d+$/.test(text.trim());

export function InventoryCountRow({ line, open, onCount }: InventoryCountRowProps) {
  const t = useTranslate();
  const unit = unitShortLabel(line.unitShortName);
  const packaged = hasPackaging(line);
  const split = line.countedQty !== null && packaged ? splitIntoPackages(line.countedQty, line.packageSize as number) : null;
  const [packages, setPackages] = useState(split ? String(split.packages) : '');
  const [units, setUnits] = useState(split ? String(split.units) : '');
  const [single, setSingle] = useState(line.countedQty !== null ? formatQuantity(line.countedQty) : '');
  const counted = line.countedQty !== null;
  const differs = counted && line.difference !== 0;

  const storePackaged = () => {
    if (packages.trim() === '' && units.trim() === '') return;
    if (!wholeOrEmpty(packages) || !wholeOrEmpty(units)) return;
    onCount(toBaseQty(Number(packages || 0), Number(units || 0), line.packageSize as number));
  };
  const storeSingle = () => {
    const value = parseTypedNumber(single);
    if (value === null || !Number.isFinite(value) || value < 0) return;
    onCount(value);
  };
  const field = 'h-8 rounded-md border border-line bg-base px-2 text-right text-[13px] tabular-nums max-[767px]:text-[16px]';

  return (
    <tr className={classNames('border-b border-line', differs ? 'bg-warning-subtle' : counted && 'bg-success-subtle')}>
      <td className="px-2 py-2 sm:px-3">
        <div className="font-medium text-fg">{line.productName}</div>
        {line.sku && <div className="text-[12px] text-fg-tertiary">{line.sku}</div>}
      </td>
      <td className="px-2 py-2 sm:px-3 text-right tabular-nums">{formatPackagedQty(line.systemQty, line, unit)}</td>
      <td className="px-2 py-2 sm:px-3">
        {!open ? (
          <span className="tabular-nums">{counted ? formatPackagedQty(line.countedQty as number, line, unit) : '—'}</span>
        ) : packaged ? (
          <div className="flex items-center justify-end gap-1">
            <input className={classNames(field, 'w-14 sm:w-16')} inputMode="numeric" aria-label={t('stock.form.packages', 'Packages')} placeholder={line.packageShortName ?? ''} value={packages} onChange={(e) => setPackages(e.target.value)} onBlur={storePackaged} />
            <input className={classNames(field, 'w-14 sm:w-16')} inputMode="numeric" aria-label={unit} placeholder={unit} value={units} onChange={(e) => setUnits(e.target.value)} onBlur={storePackaged} />
          </div>
        ) : (
          <div className="flex justify-end">
            <input className={classNames(field, 'w-20 sm:w-24')} inputMode="decimal" aria-label={`${t('inventory.table.fact', 'Counted')}: ${line.productName}`} placeholder={formatQuantity(line.systemQty)} value={single} onChange={(e) => setSingle(e.target.value)} onBlur={storeSingle} />
          </div>
        )}
      </td>
      <td className="px-2 py-2 sm:px-3 text-right tabular-nums">
        {!counted ? (
          '—'
        ) : line.difference === 0 ? (
          <Check size={14} className="ml-auto text-success-text" aria-label="0" />
        ) : (
          <span className={line.difference > 0 ? 'text-success-text' : 'text-error-text'}>{formatSignedQuantity(line.difference)}</span>
        )}
      </td>
    </tr>
  );
}
