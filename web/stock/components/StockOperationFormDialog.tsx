import { Info, Package, Plus, Trash2 } from 'lucide-react';
import { lineTotal, linesTotal } from '@/app/money';
import { useEffect, useMemo, useState } from 'react';
import { Button, classNames, DateField, Input, NumberField, ResponsiveDialog, Select, Textarea } from '@/app/ui';
import { BarcodeScanButton, hasPackaging } from '@/catalogue';
import { fillPlaceholders, formatDate, formatMoney, formatQuantity, formatSignedQuantity, useTranslate } from '@/i18n';
import { useStockOperationFormData } from '../hooks/useStockOperationFormData';
import {
  applyScan,
  buildStockInput,
  chooseProduct,
  clearProduct,
  emptyLine,
  formProblem,
  lineProblem,
  lineQuantity,
  linesFromInitial,
  localDateTimeText,
  numberOf,
  takesTargets,
  type AdjustMode,
  type FormLine,
  type FormProduct,
  type FormState,
  type InitialLine,
} from '../rules/stockOperationForm';
import type { StockOperationInput, StockOperationType } from '../types';
import type { Warehouse } from '../types';
import { CounterpartyFormDialog } from './CounterpartyFormDialog';
import { ProductPicker } from './ProductPicker';

export interface StockOperationFormDialogProps {
  open: boolean;
  onClose: () => void;
  onSave: (input: StockOperationInput) => void;
  operationType: StockOperationType;
  warehouses: readonly Warehouse[];
  products: readonly FormProduct[];
  isSaving: boolean;
  initialProductId?: string;
  initialItems?: readonly InitialLine[];
  initialWarehouseId?: string;
  initialTargetWarehouseId?: string;
}

const TITLES: Record<StockOperationType, [string, string]> = {
  in: ['stock.operation.inFull', 'Stock receipt'],
  out: ['stock.operation.outFull', 'Stock issue'],
  transfer: ['stock.operation.transfer', 'Transfer'],
  adjustment: ['stock.operation.adjustmentFull', 'Stock adjustment'],
  inventory: ['stock.operation.inventory', 'Inventory'],
};

const ERROR_TEXTS: Record<string, string> = {
  'stock.form.error.qtyNotNumber': 'Enter a number',
  'stock.form.error.qtyNegative': 'The quantity cannot be negative',
  'stock.form.error.qtyZero': 'Enter a change other than zero',
  'stock.form.error.qtyPositive': 'Enter a quantity above zero',
  'stock.form.error.qtyTooLarge': 'Enter a quantity below 1 000 000',
  'stock.form.error.thousandths': 'At most 3 decimal places',
  'stock.form.error.price': 'Enter a price of zero or more',
  'stock.form.error.priceTooLarge': 'Enter a price below 1 000 000 000',
  'stock.form.error.expiresAt': 'Enter a real date',
};

const isActive = (w: Warehouse) => w.isActive === true || w.isActive === 1;

function initialState(props: StockOperationFormDialogProps, products: ReadonlyMap<string, FormProduct>): FormState {
  const active = props.warehouses.filter(isActive);
  const activeId = (id: string | undefined) => (id && active.some((w) => w.id === id) ? id : '');
  let lines: FormLine[];
  if (props.initialItems && props.initialItems.length > 0) lines = linesFromInitial(props.initialItems, products);
  else if (props.initialProductId && products.has(props.initialProductId)) lines = [chooseProduct(emptyLine(), props.operationType, products.get(props.initialProductId)!)];
  else lines = [emptyLine()];
  return {
    type: props.operationType,
    // The only warehouse is the one a document is about, unless another was asked for.
    warehouseId: activeId(props.initialWarehouseId) || (active.length === 1 ? active[0].id : ''),
    targetWarehouseId: activeId(props.initialTargetWarehouseId),
    counterpartyId: '',
    operatedAt: localDateTimeText(),
    note: '',
    mode: 'delta',
    lines,
  };
}

export function StockOperationFormDialog(props: StockOperationFormDialogProps) {
  const { open, onClose, onSave, operationType: type, warehouses, products, isSaving } = props;
  const t = useTranslate();
  const productMap = useMemo(() => new Map(products.map((p) => [p.id, p])), [products]);
  const [form, setForm] = useState<FormState>(() => initialState(props, productMap));
  const [quickOpen, setQuickOpen] = useState(false);

  // Every opening starts afresh from the props.
  useEffect(() => {
    if (open) setForm(initialState(props, productMap));
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [open]);

  const data = useStockOperationFormData(type, form.warehouseId, (id) => {
    setForm((f) => ({ ...f, counterpartyId: id }));
    setQuickOpen(false);
  });
  const activeWarehouses = warehouses.filter(isActive);
  const targets = takesTargets(type, form.mode);
  const problem = formProblem(form, productMap);
  const input = problem ? null : buildStockInput(form, data.businessId, productMap);

  const setLine = (key: string, change: (line: FormLine) => FormLine) =>
    setForm((f) => ({ ...f, lines: f.lines.map((line) => (line.key === key ? change(line) : line)) }));

  // Lines without an amount yet (no quantity or price typed) count nothing.
  const documentTotal = linesTotal(
    form.lines.filter((line) => lineQuantity(line, productMap.get(line.productId)) > 0 && numberOf(line.price) > 0),
    (line) => ({ price: numberOf(line.price), qty: lineQuantity(line, productMap.get(line.productId)) }),
  );

  const submit = () => {
    if (input) onSave(input);
  };

  const warehouseOptions = activeWarehouses.map((w) => ({ value: w.id, label: w.name }));
  const [titleKey, titleText] = TITLES[type];

  return (
    <>
      <ResponsiveDialog
        open={open}
        onClose={onClose}
        size="lg"
        title={t(titleKey, titleText)}
        footer={
          <>
            <Button variant="ghost" onClick={onClose}>
              {t('action.cancel', 'Cancel')}
            </Button>
            <Button onClick={submit} disabled={!input} loading={isSaving} data-testid="stock-form-submit">
              {t('stock.form.submit', 'Post')}
            </Button>
          </>
        }
      >
        <div className="flex flex-col gap-4">
          <div className={classNames('grid gap-3', type === 'transfer' && 'sm:grid-cols-2')}>
            <Select
              label={type === 'transfer' ? t('stock.form.from', 'From') : t('stock.table.warehouse', 'Warehouse')}
              value={form.warehouseId}
              placeholder={t('stock.form.selectWarehouse', 'Select a warehouse')}
              options={warehouseOptions}
              onChange={(event) => setForm((f) => ({ ...f, warehouseId: event.target.value, targetWarehouseId: f.targetWarehouseId === event.target.value ? '' : f.targetWarehouseId }))}
            />
            {type === 'transfer' && (
              <Select
                label={t('stock.form.to', 'To')}
                value={form.targetWarehouseId}
                placeholder={t('stock.form.selectWarehouse', 'Select a warehouse')}
                options={warehouseOptions.filter((w) => w.value !== form.warehouseId)}
                onChange={(event) => setForm((f) => ({ ...f, targetWarehouseId: event.target.value }))}
              />
            )}
          </div>

          {data.counterpartyKind && (
            <div className="flex flex-col gap-2 sm:flex-row sm:items-end">
              <Select
                containerClassName="flex-1"
                label={data.counterpartyKind === 'supplier' ? t('cp.supplier', 'Supplier') : t('cp.client', 'Client')}
                value={form.counterpartyId}
                options={[{ value: '', label: t('stock.form.notSpecified', 'Not specified') }, ...data.counterparties.map((c) => ({ value: c.id, label: c.name }))]}
                onChange={(event) => setForm((f) => ({ ...f, counterpartyId: event.target.value }))}
              />
              <Button variant="outline" onClick={() => setQuickOpen(true)} leftIcon={<Plus size={14} />}>
                {t('cp.quickCreate', 'New')}
              </Button>
            </div>
          )}

          <DateField
            withTime
            label={t('stock.form.operationDate', 'Date of the operation')}
            value={form.operatedAt}
            error={problem === 'date' ? t('stock.form.error.date', 'Enter the date of the operation') : undefined}
            onValue={(value) => setForm((f) => ({ ...f, operatedAt: value }))}
          />

          {type === 'adjustment' && (
            <div className="rounded-lg border border-line bg-subtle p-3">
              <div className="flex items-center justify-between gap-3">
                <div>
                  <p className="text-[13px] font-medium text-fg">
                    {form.mode === 'delta' ? t('stock.form.adjustModeDelta', 'Change by') : t('stock.form.adjustModeAbsolute', 'Set to')}
                  </p>
                  <p className="text-[12px] text-fg-secondary">
                    {form.mode === 'delta'
                      ? t('stock.form.adjustHintDelta', 'Enter how much to add (+) or subtract (−) from current stock')
                      : t('stock.form.adjustHintAbsolute', 'Enter the target quantity — the system will calculate the difference automatically')}
                  </p>
                </div>
                <Button
                  size="sm"
                  variant="outline"
                  aria-pressed={form.mode === 'absolute'}
                  onClick={() => setForm((f) => ({ ...f, mode: (f.mode === 'delta' ? 'absolute' : 'delta') as AdjustMode }))}
                >
                  {form.mode === 'delta' ? t('stock.form.adjustAbsolute', 'Set an exact quantity') : t('stock.form.adjustDelta', 'Enter a change')}
                </Button>
              </div>
            </div>
          )}

          <div className="flex flex-col gap-2">
            <div className="flex flex-wrap items-center justify-between gap-2">
              <h3 className="flex items-center gap-1 text-[13px] font-semibold text-fg">
                {t('stock.form.products', 'Products')}
                {type === 'in' && (
                  <span title={t('stock.form.batchExpiryHint', 'Give a batch and an expiry date to track them')}>
                    <Info size={13} className="text-fg-tertiary" aria-hidden />
                  </span>
                )}
              </h3>
              <div className="flex flex-wrap items-center gap-2">
                <BarcodeScanButton
                  onScan={(code) => {
                    const lines = applyScan(form.lines, code, type, products);
                    if (lines) setForm((f) => ({ ...f, lines }));
                  }}
                />
                <Button size="sm" variant="outline" leftIcon={<Plus size={14} />} onClick={() => setForm((f) => ({ ...f, lines: [...f.lines, emptyLine()] }))}>
                  {t('stock.form.addLine', 'Add line')}
                </Button>
              </div>
            </div>
            {form.lines.map((line, index) => (
              <FormLineRow
                key={line.key}
                index={index}
                line={line}
                product={productMap.get(line.productId)}
                form={form}
                products={products}
                stockMap={data.stockMap}
                unitMap={data.unitMap}
                targets={targets}
                canRemove={form.lines.length > 1}
                onChange={(change) => setLine(line.key, change)}
                onRemove={() => setForm((f) => ({ ...f, lines: f.lines.filter((l) => l.key !== line.key) }))}
              />
            ))}
          </div>

          {documentTotal > 0 && (
            <p className="text-right text-[14px] font-semibold text-fg">
              {t('stock.form.documentTotal', 'Document total')}: {formatMoney(documentTotal)}
            </p>
          )}

          <Textarea
            label={t('stock.form.note', 'Note')}
            placeholder={t('productForm.optional', 'Optional')}
            rows={2}
            value={form.note}
            onChange={(event) => setForm((f) => ({ ...f, note: event.target.value }))}
          />
        </div>
      </ResponsiveDialog>
      {data.counterpartyKind && (
        <CounterpartyFormDialog
          open={quickOpen}
          onClose={() => setQuickOpen(false)}
          onSave={(counterparty) => data.quickCreate.mutate(counterparty)}
          defaultKind={data.counterpartyKind}
          businessId={data.businessId}
          isSaving={data.quickCreate.isPending}
        />
      )}
    </>
  );
}

interface FormLineRowProps {
  index: number;
  line: FormLine;
  product: FormProduct | undefined;
  form: FormState;
  products: readonly FormProduct[];
  stockMap: ReadonlyMap<string, number>;
  unitMap: ReadonlyMap<string, string>;
  targets: boolean;
  canRemove: boolean;
  onChange: (change: (line: FormLine) => FormLine) => void;
  onRemove: () => void;
}

function FormLineRow({ index, line, product, form, products, stockMap, unitMap, targets, canRemove, onChange, onRemove }: FormLineRowProps) {
  const t = useTranslate();
  const packaged = product !== undefined && hasPackaging(product);
  const unit = product ? (unitMap.get(product.unitId) ?? '') : '';
  const qty = lineQuantity(line, product);
  const total = lineTotal(numberOf(line.price), qty);
  const problem = line.productId ? lineProblem(line, product, form.type, form.mode) : null;
  const problemText = (field: string) => (problem?.field === field ? t(problem.message, ERROR_TEXTS[problem.message]) : undefined);
  const current = product ? (stockMap.get(product.id) ?? 0) : 0;
  const batchSet = line.batchNumber.trim() !== '' || line.expiresAt !== '';
  const batchLabel = [
    line.batchNumber.trim(),
    line.expiresAt ? fillPlaceholders(t('stock.form.expiresAtShort', 'until {date}'), { date: formatDate(line.expiresAt) }) : '',
  ]
    .filter(Boolean)
    .join(' · ');

  return (
    <div className="rounded-lg border border-line p-3" data-testid={`stock-line-${index}`}>
      <div className="flex items-start gap-2">
        <ProductPicker
          value={line.productId}
          products={products}
          stockMap={stockMap}
          unitMap={unitMap}
          warehouseSelected={form.warehouseId !== ''}
          operationType={form.type}
          onChange={(chosen) => onChange((l) => (chosen ? chooseProduct(l, form.type, chosen) : clearProduct(l)))}
        />
        <Button
          size="sm"
          variant={batchSet ? 'secondary' : 'ghost'}
          className={classNames('shrink-0', batchSet && 'text-primary-text')}
          title={line.expanded ? t('stock.form.hideBatch', 'Hide batch') : t('stock.form.addBatch', 'Batch and expiry date')}
          aria-expanded={line.expanded}
          leftIcon={<Package size={14} />}
          onClick={() => onChange((l) => ({ ...l, expanded: !l.expanded }))}
        >
          <span className="max-w-[9rem] truncate max-sm:hidden">{batchLabel || t('stock.form.addBatchShort', 'Batch')}</span>
        </Button>
        <Button size="sm" variant="ghost" className="shrink-0" disabled={!canRemove} aria-label={t('action.delete', 'Delete')} onClick={onRemove}>
          <Trash2 size={14} />
        </Button>
      </div>

      <div className="mt-2 flex flex-wrap items-start gap-2">
        {packaged ? (
          <div className="flex flex-col gap-1">
            <div className="flex items-center gap-1.5">
              <NumberField
                aria-label={t('stock.form.packages', 'Packages')}
                className="w-20"
                placeholder={product.packageShortName ?? t('stock.form.packages', 'Packages')}
                value={line.packageQty}
                error={problemText('qty')}
                onText={(text) => onChange((l) => ({ ...l, packageQty: text }))}
              />
              <span className="text-[12px] text-fg-secondary">{product.packageShortName}</span>
              <NumberField
                aria-label={t('stock.form.units', 'Units')}
                className="w-20"
                placeholder={unit}
                value={line.unitQty}
                onText={(text) => onChange((l) => ({ ...l, unitQty: text }))}
              />
              <span className="text-[12px] text-fg-secondary">{unit}</span>
            </div>
            <span className="text-[12px] text-fg-tertiary">
              {t('stock.form.totalBase', 'Total')}: {formatQuantity(qty)} {unit}
            </span>
          </div>
        ) : (
          <NumberField
            aria-label={t('stock.table.qty', 'Quantity')}
            className="w-28"
            placeholder={targets ? t('stock.form.targetQty', 'Target quantity') : t('stock.form.qty', 'Quantity')}
            value={line.qty}
            error={problemText('qty')}
            onText={(text) => onChange((l) => ({ ...l, qty: text }))}
          />
        )}
        {/* The price and the line's sum wrap as one piece. */}
        <div className="flex items-start gap-2">
          <span className="pt-2 text-fg-tertiary">×</span>
          <NumberField
            aria-label={t('stock.form.price', 'Price')}
            className="w-28"
            placeholder={t('stock.form.price', 'Price')}
            value={line.price}
            error={problemText('price')}
            onText={(text) => onChange((l) => ({ ...l, price: text }))}
          />
          <span className="pt-2 text-fg-tertiary">=</span>
          <span className="whitespace-nowrap pt-2 text-[14px] font-medium tabular-nums text-fg">{total > 0 ? formatMoney(total) : '—'}</span>
        </div>
      </div>

      {targets && form.type === 'adjustment' && product && form.warehouseId && (
        <p className="mt-1 text-[12px] text-fg-secondary">
          {t('stock.form.now', 'Now')}: {formatQuantity(current)} {unit}
          {(packaged || line.qty.trim() !== '') && (
            <span className={classNames('ml-1', qty - current >= 0 ? 'text-success-text' : 'text-error-text')}>({formatSignedQuantity(qty - current)})</span>
          )}
        </p>
      )}

      {line.expanded && (
        <div className="mt-2 grid gap-2 sm:grid-cols-2">
          <Input
            label={t('stock.form.batch', 'Batch')}
            placeholder={t('stock.form.batchPlaceholder', 'Batch number')}
            value={line.batchNumber}
            onChange={(event) => onChange((l) => ({ ...l, batchNumber: event.target.value }))}
          />
          <DateField
            label={t('stock.form.expiresAt', 'Expiry date')}
            value={line.expiresAt}
            error={problemText('expiresAt')}
            hint={line.expiresAt ? t('stock.form.expiryTrackingHint', 'The batch will appear in expiry control') : undefined}
            onValue={(value) => onChange((l) => ({ ...l, expiresAt: value }))}
          />
        </div>
      )}
    </div>
  );
}
