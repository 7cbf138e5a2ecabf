import { useEffect, useMemo, useState } from 'react';
import { useGrantedTest } from '@/app/screenKit';
import { useAuthStore } from '@/account/session/useAuthStore';
import { Button, Input, Modal, Select, NumberValueField } from '@/app/ui';
import { useTranslate } from '@/i18n';
import type { Warehouse } from '@/stock';
import { usePosCashiers } from '../hooks/usePosCashiers';
import type { PosSessionOpenInput } from '../types';

export interface OpenShiftDialogProps {
  open: boolean;
  businessId: string;
  warehouses: readonly Warehouse[];
  isLoading: boolean;
  onOpen: (input: PosSessionOpenInput) => void;
  onClose: () => void;
}

const ReadOnly = ({ label, value }: { label: string; value: string }) => (
  <div className="flex flex-col gap-1.5">
    <span className="text-[13px] font-medium text-fg-secondary">{label}</span>
    <span className="text-[14px] text-fg">{value}</span>
  </div>
);

export function OpenShiftDialog({ open, businessId, warehouses, isLoading, onOpen, onClose }: OpenShiftDialogProps) {
  const t = useTranslate();
  const user = useAuthStore((s) => s.user);
  const signedIn = useAuthStore((s) => Boolean(s.accessToken || s.refreshToken));
  const granted = useGrantedTest();
  const canChooseCashier = signedIn && granted('pos.shift.close_any');
  const cashiers = usePosCashiers(businessId, open && signedIn);
  const defaultName = t('pos.cashier.default', 'Cashier');

  const [typedName, setTypedName] = useState('');
  const [chosenUserId, setChosenUserId] = useState('');
  const [chosenWarehouseId, setChosenWarehouseId] = useState('');
  const [openingCash, setOpeningCash] = useState(0);

  const sortedWarehouses = useMemo(() => [...warehouses].sort((a, b) => a.name.localeCompare(b.name)), [warehouses]);
  useEffect(() => {
    if (!chosenWarehouseId && sortedWarehouses.length > 0) setChosenWarehouseId(sortedWarehouses[0].id);
  }, [chosenWarehouseId, sortedWarehouses]);
  useEffect(() => {
    if (signedIn && user) {
      setChosenUserId((id) => id || user.id);
      setTypedName((name) => name || user.name);
    } else {
      setTypedName((name) => name || defaultName);
    }
  }, [signedIn, user, defaultName]);

  const focused = cashiers.find((c) => c.userId === (canChooseCashier ? chosenUserId : user?.id)) ?? null;
  useEffect(() => {
    if (focused?.warehouseId) setChosenWarehouseId(focused.warehouseId);
  }, [focused?.userId, focused?.warehouseId]);

  const warehouseId = chosenWarehouseId || focused?.warehouseId || sortedWarehouses[0]?.id || '';
  const ownWarehouseLocked = signedIn && !canChooseCashier && Boolean(focused?.warehouseId);

  const submit = () => {
    if (!warehouseId || isLoading) return;
    const chosen = cashiers.find((c) => c.userId === chosenUserId);
    const cashierName = canChooseCashier ? chosen?.name || typedName.trim() || defaultName : typedName.trim() || defaultName;
    const openedBy = canChooseCashier ? chosen?.userId ?? chosenUserId : user?.id ?? null;
    onOpen({ businessId, warehouseId: ownWarehouseLocked ? (focused?.warehouseId as string) : warehouseId, cashierName, openingCash, openedBy: openedBy || null });
  };

  return (
    <Modal
      open={open}
      onClose={onClose}
      size="sm"
      title={t('pos.shift.open', 'Open shift')}
      footer={
        <Button type="submit" form="pos-open-shift" loading={isLoading} disabled={!warehouseId} data-testid="pos-open-shift-submit">
          {t('pos.shift.open', 'Open shift')}
        </Button>
      }
    >
      <form
        id="pos-open-shift"
        className="flex flex-col gap-4"
        onSubmit={(event) => {
          event.preventDefault();
          submit();
        }}
      >
        {canChooseCashier ? (
          <Select
            label={t('pos.cashier', 'Cashier')}
            placeholder={t('pos.cashier.placeholder', 'Cashier name')}
            options={cashiers.map((c) => ({ value: c.userId, label: c.name }))}
            value={chosenUserId}
            onChange={(event) => setChosenUserId(event.target.value)}
          />
        ) : signedIn ? (
          <ReadOnly label={t('pos.cashier', 'Cashier')} value={user?.name ?? ''} />
        ) : (
          <Input
            name="cashierName"
            label={t('pos.cashier', 'Cashier')}
            placeholder={t('pos.cashier.placeholder', 'Cashier name')}
            value={typedName}
            onChange={(event) => setTypedName(event.target.value)}
          />
        )}
        {ownWarehouseLocked ? (
          focused?.warehouseName ? <ReadOnly label={t('stock.table.warehouse', 'Warehouse')} value={focused.warehouseName} /> : null
        ) : (
          <Select
            label={t('stock.table.warehouse', 'Warehouse')}
            placeholder={t('pos.warehouse.placeholder', 'Select warehouse')}
            options={sortedWarehouses.map((w) => ({ value: w.id, label: w.name }))}
            value={warehouseId}
            onChange={(event) => setChosenWarehouseId(event.target.value)}
          />
        )}
        <NumberValueField name="openingCash" label={t('pos.shift.openingCash', 'Cash in register')} min={0} placeholder="0" value={openingCash} onValue={setOpeningCash} />
      </form>
    </Modal>
  );
}
