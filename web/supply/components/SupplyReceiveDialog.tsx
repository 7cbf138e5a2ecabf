import { Button, Input, NumberValueField, ResponsiveDialog, Select } from '@/app/ui';
import { formatMoney, useTranslate } from '@/i18n';
import type { SupplyReceive } from '../hooks/useSupplyReceive';
import type { SupplyContractSummary } from '../types';

export interface SupplyReceiveDialogProps {
  open: boolean;
  contract: SupplyContractSummary | null;
  receive: SupplyReceive;
}

export function SupplyReceiveDialog({ open, contract, receive }: SupplyReceiveDialogProps) {
  const t = useTranslate();
  return (
    <ResponsiveDialog
      open={open}
      onClose={() => !receive.isReceiving && receive.close()}
      size="md"
      title={t('supplier.receive.title', 'Принять товар')}
      footer={
        <div className="flex justify-end gap-2">
          <Button variant="outline" disabled={receive.isReceiving} onClick={receive.close}>
            {t('common.cancel', 'Отмена')}
          </Button>
          <Button loading={receive.isReceiving} disabled={!receive.canConfirm} onClick={receive.confirm}>
            {t('supplier.receive.title', 'Принять товар')}
          </Button>
        </div>
      }
    >
      <div className="flex min-w-0 flex-col gap-3" data-receive-dialog>
        {contract && (
          <div className="min-w-0 rounded-lg bg-subtle px-3 py-2">
            <p className="text-[12px] text-fg-tertiary">{t('supplier.contract', 'Договор')}</p>
            <p className="truncate text-[14px] font-medium text-fg">{contract.name}</p>
            <p className="truncate text-[13px] text-fg-secondary">{contract.counterpartyName}</p>
          </div>
        )}
        <Select
          label={t('supplier.warehouseRequired', 'Склад *')}
          value={receive.warehouseId}
          options={[{ value: '', label: t('pos.warehouse.placeholder', 'Выберите склад') }, ...receive.warehouses.map((warehouse) => ({ value: warehouse.id, label: warehouse.name }))]}
          onChange={(event) => receive.setWarehouseId(event.target.value)}
        />
        <section className="flex flex-col gap-2">
          <h3 className="text-[13px] font-semibold text-fg">{t('supplier.receive.items', 'Товары к приёму')}</h3>
          {!receive.linesLoaded ? (
            <p className="text-[13px] text-fg-secondary">{t('supplier.receive.loadingItems', 'Загружаем позиции…')}</p>
          ) : receive.lines.length === 0 ? (
            <p className="text-[13px] text-fg-secondary">{t('supplier.receive.noContractItems', 'В договоре нет позиций')}</p>
          ) : (
            <ul className="flex flex-col lines-between rounded-lg border border-line" data-receive-lines>
              {receive.lines.map((line) => (
                <li key={line.productId} className="flex min-w-0 items-center gap-3 px-3 py-2">
                  <span className="min-w-0 flex-1">
                    <span className="block truncate text-[14px] font-medium text-fg">{line.productName}</span>
                    <span className="block truncate text-[12px] text-fg-secondary">
                      {line.sku || '—'} · {formatMoney(line.agreedPrice)} / {t('supplier.unit', 'ед')}
                    </span>
                  </span>
                  <NumberValueField
                    containerClassName="w-24 shrink-0"
                    aria-label={`${t('stock.table.qty', 'Кол-во')}: ${line.productName}`}
                    min={0}
                    quantity
                    value={line.qty}
                    onValue={(qty) => receive.setQty(line.productId, qty)}
                  />
                </li>
              ))}
            </ul>
          )}
        </section>
        <Input label={t('supplier.note', 'Примечание')} placeholder={t('common.optional', 'необязательно')} value={receive.note} onChange={(event) => receive.setNote(event.target.value)} />
        {receive.error && (
          <p role="alert" className="text-[13px] text-error-text">
            {receive.error}
          </p>
        )}
      </div>
    </ResponsiveDialog>
  );
}
