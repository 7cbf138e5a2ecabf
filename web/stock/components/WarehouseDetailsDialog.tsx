import { useEffect, useState } from 'react';
import { Badge, Button, Modal, Tabs } from '@/app/ui';
import { formatDateTime, formatMoney, formatQuantity, useTranslate } from '@/i18n';
import { isActiveWarehouse, type DocumentRequest } from '../hooks/useWarehousesPage';
import { moveAllStockLines, stockFigures } from '../rules/warehouseStock';
import type { StockOperationType, WarehouseOperation } from '../types';
import type { Warehouse, WarehouseStockRow } from '../types';
import { OperationTypeBadge, operationTypeLabel } from './operationTypeLook';
import { StatTile } from './StatTile';
import { WarehouseStockTab } from './WarehouseStockTab';

export interface WarehouseDetailsDialogProps {
  warehouse: Warehouse | null;
  stock: readonly WarehouseStockRow[];
  operations: readonly WarehouseOperation[];
  can: { createDocuments: boolean; edit: boolean };
  onClose: () => void;
  onEdit: (warehouse: Warehouse) => void;
  onDocument: (request: DocumentRequest) => void;
}

const QUICK_TYPES: StockOperationType[] = ['in', 'out', 'transfer', 'adjustment'];

export function WarehouseDetailsDialog({ warehouse, stock, operations, can, onClose, onEdit, onDocument }: WarehouseDetailsDialogProps) {
  const t = useTranslate();
  const [tab, setTab] = useState('overview');
  useEffect(() => setTab('overview'), [warehouse?.id]);
  if (!warehouse) return <Modal open={false} onClose={onClose} title="" />;

  const figures = stockFigures(stock);
  const active = isActiveWarehouse(warehouse);
  const operationList = (list: readonly WarehouseOperation[]) =>
    list.length === 0 ? (
      <p className="py-4 text-center text-[13px] text-fg-secondary">{t('warehouseDetail.operations.empty', 'No documents yet')}</p>
    ) : (
      <ul className="lines-between rounded-lg border border-line">
        {list.map((op) => (
          <li key={op.id} className="flex flex-wrap items-center justify-between gap-2 px-3 py-2 text-[13px]">
            <div className="flex min-w-0 items-center gap-2">
              <OperationTypeBadge type={op.type} t={t} />
              <span className="font-mono">{op.documentNumber}</span>
              <span className="truncate text-fg-secondary">
                {op.warehouseName}
                {op.targetWarehouseName ? ` -> ${op.targetWarehouseName}` : ''}
              </span>
            </div>
            <div className="flex items-center gap-3 text-fg-tertiary">
              {op.note && <span className="max-w-[12rem] truncate">{op.note}</span>}
              <span>
                {op.itemsCount} {t('dashboard.itemsShort', 'items')}
              </span>
              <span>{formatDateTime(op.createdAt)}</span>
            </div>
          </li>
        ))}
      </ul>
    );

  return (
    <Modal
      open
      onClose={onClose}
      size="lg"
      title={warehouse.name}
      description={t('warehouseDetail.description', 'Stock, documents and settings of the warehouse')}
      footer={
        <>
          <Button variant="ghost" onClick={onClose}>
            {t('action.close', 'Close')}
          </Button>
          <Button variant="outline" disabled={!can.edit} onClick={() => onEdit(warehouse)}>
            {t('action.edit', 'Edit')}
          </Button>
        </>
      }
    >
      <div className="flex flex-col gap-4">
        <Tabs
          activeKey={tab}
          onChange={setTab}
          tabs={[
            { key: 'overview', label: t('warehouseDetail.tabs.overview', 'Overview') },
            { key: 'stock', label: t('warehouseDetail.tabs.stock', 'Stock') },
            { key: 'operations', label: t('warehouseDetail.tabs.operations', 'Documents') },
            { key: 'settings', label: t('warehouseDetail.tabs.settings', 'Settings') },
          ]}
        />
        {tab === 'overview' && (
          <div className="flex flex-col gap-4">
            <div>
              <div className="flex items-center gap-2">
                <span className="text-[15px] font-semibold text-fg">{warehouse.name}</span>
                <Badge variant={active ? 'success' : 'neutral'}>{active ? t('products.status.active', 'Active') : t('products.status.archived', 'Archived')}</Badge>
              </div>
              <p className="text-[13px] text-fg-secondary">{warehouse.address || t('warehouseDetail.noAddress', 'No address')}</p>
            </div>
            <div className="flex flex-wrap gap-2">
              {QUICK_TYPES.map((type) => (
                <Button key={type} size="sm" variant="outline" disabled={!can.createDocuments} onClick={() => onDocument({ type, warehouseId: warehouse.id })}>
                  {operationTypeLabel(t, type)}
                </Button>
              ))}
              <Button
                size="sm"
                variant="outline"
                disabled={!can.createDocuments || stock.length === 0}
                onClick={() => onDocument({ type: 'transfer', warehouseId: warehouse.id, items: moveAllStockLines(stock) })}
              >
                {t('warehouseDetail.moveAllStock', 'Move all stock')}
              </Button>
            </div>
            <div className="grid grid-cols-2 gap-2 sm:grid-cols-3">
              <StatTile label={t('warehouseDetail.productsCount', 'Products')} value={figures.productsCount} />
              <StatTile label={t('warehouseDetail.totalQty', 'Total quantity')} value={formatQuantity(figures.totalQty)} />
              <StatTile label={t('warehouseDetail.purchaseValue', 'Purchase value')} value={formatMoney(figures.purchaseValue)} />
              <StatTile label={t('warehouseDetail.saleValue', 'Sale value')} value={formatMoney(figures.saleValue)} />
              <StatTile label={t('warehouseDetail.lowStock', 'Low stock')} value={figures.lowStock} tone="warning" />
            </div>
            <div>
              <h3 className="mb-2 text-[13px] font-semibold text-fg">{t('warehouseDetail.lastOperations', 'Latest documents')}</h3>
              {operationList(operations.slice(0, 3))}
            </div>
          </div>
        )}
        {tab === 'stock' && <WarehouseStockTab warehouse={warehouse} rows={stock} canCreateDocuments={can.createDocuments} onDocument={onDocument} />}
        {tab === 'operations' && operationList(operations)}
        {tab === 'settings' && (
          <div className="flex flex-col gap-2 text-[13px]">
            <div>
              <span className="text-fg-secondary">{t('warehouseForm.name', 'Name')}: </span>
              {warehouse.name}
            </div>
            <div>
              <span className="text-fg-secondary">{t('warehouseForm.address', 'Address')}: </span>
              {warehouse.address || t('warehouseDetail.noAddress', 'No address')}
            </div>
            <div>
              <Badge variant={active ? 'success' : 'neutral'}>{active ? t('products.status.active', 'Active') : t('products.status.archived', 'Archived')}</Badge>
            </div>
            <div>
              <Button size="sm" variant="outline" disabled={!can.edit} onClick={() => onEdit(warehouse)}>
                {t('warehouseDetail.editSettings', 'Edit settings')}
              </Button>
            </div>
          </div>
        )}
      </div>
    </Modal>
  );
}
