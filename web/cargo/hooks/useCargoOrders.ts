import { useMutation, useQuery, useQueryClient } from '@tanstack/react-query';
import { useEffect, useState } from 'react';
import { CUSTOMER_ORDER_EVENT } from '@/account/sync';
import { tablesChanged } from '@/app/screenKit';
import { useBusinessReady } from '@/app/stores/useBusinessReady';
import {
  createCargoOrder,
  deleteCargoOrder,
  getCargoOrderDetail,
  listCargoOrders,
  nextCargoOrderNumber,
  saveCargoProof,
  setCargoOrderStatus,
  updateCargoOrder,
  type CargoOrderChanges,
  type NewCargoOrder,
} from '../repositories';
import type { CargoOrder, CargoOrderFilters, CargoOrderStatus } from '../types';
import { cargoKeys } from './cargoKeys';
import { cargoFailure, cargoSuccess } from './cargoToasts';

const ORDER_TABLES = ['cargo_orders', 'cargo_status_history'];

// Empty fields are left out, so equal filters share one cached list.
function setFilters(filters: CargoOrderFilters): CargoOrderFilters {
  return Object.fromEntries(Object.entries(filters).filter(([, value]) => value !== '' && value !== undefined)) as CargoOrderFilters;
}

export interface StatusRequest {
  order: CargoOrder;
  status: CargoOrderStatus;
  note?: string | null;
}

// The order list, the selected order's detail and every order action of the cargo and incoming screens.
export function useCargoOrders({ enabled, initialFilters = {} }: { enabled: boolean; initialFilters?: CargoOrderFilters }) {
  const { businessId, ready } = useBusinessReady();
  const client = useQueryClient();
  const [filters, setFilterState] = useState<CargoOrderFilters>(initialFilters);
  const [selected, setSelected] = useState<CargoOrder | null>(null);
  const [formOpen, setFormOpen] = useState(false);
  const [editing, setEditing] = useState<CargoOrder | null>(null);

  const listFilters = setFilters(filters);
  const orders = useQuery({
    queryKey: cargoKeys.orderList(businessId, listFilters),
    queryFn: () => listCargoOrders(businessId, listFilters),
    enabled: ready && enabled,
    staleTime: 0,
    refetchOnMount: 'always',
  });
  const list = orders.data ?? [];
  const shown = selected ? (list.find((order) => order.id === selected.id) ?? selected) : null;
  const detail = useQuery({
    queryKey: cargoKeys.orderDetail(selected?.id ?? ''),
    queryFn: () => getCargoOrderDetail(selected!.id),
    enabled: ready && selected !== null,
  });
  const suggestedNumber = useQuery({
    queryKey: ['cargo_orders', businessId, 'next-number'],
    queryFn: () => nextCargoOrderNumber(businessId),
    enabled: ready && formOpen && editing === null,
    staleTime: 0,
  });

  // An announced order is listed as soon as its row has arrived. Only the lists are read again: the badge's count
  // has just risen by the announcement, and reading it before the row is here would take that back.
  useEffect(() => {
    const refresh = () => void client.invalidateQueries({ queryKey: cargoKeys.orders(businessId) });
    window.addEventListener(CUSTOMER_ORDER_EVENT, refresh);
    return () => window.removeEventListener(CUSTOMER_ORDER_EVENT, refresh);
  }, [client, businessId]);

  const closeForm = () => {
    setFormOpen(false);
    setEditing(null);
  };

  const create = useMutation({
    mutationFn: (input: NewCargoOrder) => createCargoOrder(input),
    onSuccess: async () => {
      await tablesChanged(ORDER_TABLES);
      cargoSuccess('cargo.toast.orderCreated', 'Order created');
      closeForm();
    },
    onError: cargoFailure,
  });
  const update = useMutation({
    mutationFn: ({ id, changes }: { id: string; changes: CargoOrderChanges }) => updateCargoOrder(id, changes),
    onSuccess: async () => {
      await tablesChanged(['cargo_orders']);
      cargoSuccess('cargo.toast.orderUpdated', 'Order updated');
      closeForm();
    },
    onError: cargoFailure,
  });
  const assign = useMutation({
    mutationFn: ({ id, driverId, vehicleId }: { id: string; driverId: string | null; vehicleId: string | null }) => updateCargoOrder(id, { driverId, vehicleId }),
    onSuccess: async () => {
      await tablesChanged(['cargo_orders']);
      cargoSuccess('cargo.toast.driverAssigned', 'Driver assigned');
    },
    onError: cargoFailure,
  });
  const changeStatus = useMutation({
    mutationFn: ({ order, status, note }: StatusRequest) => setCargoOrderStatus(order.id, businessId, status, note),
    onSuccess: async (_result, { order, status }) => {
      client.setQueriesData<CargoOrder[]>({ queryKey: cargoKeys.orders(businessId) }, (cached) =>
        Array.isArray(cached) ? cached.map((o) => (o.id === order.id ? { ...o, status } : o)) : cached,
      );
      await tablesChanged([...ORDER_TABLES, 'cargo_drivers']);
      cargoSuccess('cargo.toast.statusUpdated', 'Status updated');
    },
    onError: cargoFailure,
  });
  const remove = useMutation({
    mutationFn: (order: CargoOrder) => deleteCargoOrder(order.id),
    onSuccess: async () => {
      setSelected(null);
      await tablesChanged(ORDER_TABLES);
      cargoSuccess('cargo.toast.orderDeleted', 'Order deleted');
    },
    onError: cargoFailure,
  });
  const saveProof = useMutation({
    mutationFn: ({ id, photo, note }: { id: string; photo: string | null; note: string | null }) => saveCargoProof(id, photo, note),
    onSuccess: async () => {
      await tablesChanged(['cargo_orders']);
      cargoSuccess('cargo.toast.proofSaved', 'Delivery photo saved');
    },
    onError: cargoFailure,
  });

  return {
    businessId,
    filters,
    setFilters: setFilterState,
    orders: list,
    isLoading: orders.isLoading,
    isError: orders.isError,
    error: orders.error,
    retry: () => void orders.refetch(),
    refresh: () => void tablesChanged(['cargo_orders', 'cargo_drivers', 'cargo_vehicles']),
    selected: shown,
    select: setSelected,
    detail: detail.data,
    detailLoading: detail.isLoading,
    formOpen,
    editing,
    suggestedNumber: suggestedNumber.data,
    openCreate: () => {
      setEditing(null);
      setFormOpen(true);
    },
    openEdit: (order: CargoOrder) => {
      setEditing(order);
      setFormOpen(true);
    },
    closeForm,
    create,
    update,
    assign,
    changeStatus,
    remove,
    saveProof,
  };
}

export type CargoOrdersState = ReturnType<typeof useCargoOrders>;
