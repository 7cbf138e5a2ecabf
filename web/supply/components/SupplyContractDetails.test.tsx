import { fireEvent, render, screen } from '@testing-library/react';
import { describe, expect, it, vi } from 'vitest';
import type { ContractDetailsData } from '../hooks/useContractDetails';
import type { SupplyContractSummary } from '../types';
import { SupplyContractDetails } from './SupplyContractDetails';

const contract = (id: string, name: string): SupplyContractSummary => ({
  id,
  businessId: 'b1',
  counterpartyId: 'cp',
  name,
  status: 'active',
  paymentTermsDays: 14,
  note: null,
  createdAt: '',
  updatedAt: '',
  counterpartyName: 'Кафе «Уют»',
  itemsCount: 0,
  totalPaid: 0,
  totalDelivered: 0,
  debt: 0,
});

const details: ContractDetailsData = {
  tab: 'payments',
  setTab: vi.fn(),
  editingItems: false,
  setEditingItems: vi.fn(),
  items: [],
  itemsLoading: false,
  schedules: [],
  schedulesLoading: false,
  payments: [],
  paymentsLoading: false,
  products: [],
  categories: [],
};

describe('the contract drawer', () => {
  it('clears the typed payment amount and note for another contract and keeps the date', () => {
    const onAddPayment = vi.fn();
    const props = { details, today: '2026-05-10', isUpsertingItems: false, onClose: vi.fn(), onEdit: vi.fn(), onScheduleStatus: vi.fn(), onReceive: vi.fn(), onAddPayment, onDeletePayment: vi.fn(), onCreateSchedule: vi.fn(), onUpsertItems: vi.fn() };
    const { rerender } = render(<SupplyContractDetails {...props} contract={contract('a', 'First')} />);
    fireEvent.change(screen.getByLabelText('Сумма'), { target: { value: '150.5' } });
    fireEvent.change(screen.getByLabelText('Дата'), { target: { value: '2026-04-01' } });
    fireEvent.change(screen.getByLabelText('Примечание'), { target: { value: 'advance' } });

    rerender(<SupplyContractDetails {...props} contract={contract('b', 'Second')} />);
    expect(screen.getByLabelText('Сумма')).toHaveProperty('value', '');
    expect(screen.getByLabelText('Примечание')).toHaveProperty('value', '');
    expect(screen.getByLabelText('Дата')).toHaveProperty('value', '2026-04-01');
    expect(screen.getByRole('button', { name: 'Добавить оплату' })).toHaveProperty('disabled', true);

    fireEvent.change(screen.getByLabelText('Сумма'), { target: { value: '0.5' } });
    fireEvent.click(screen.getByRole('button', { name: 'Добавить оплату' }));
    expect(onAddPayment).toHaveBeenCalledWith({ contractId: 'b', amount: 0.5, paidAt: '2026-04-01', note: null });
  });
});
