// How a table's status and a reservation's status look, and the labels of table types and light drivers.
export interface StatusStyle {
  label: string;
  fallback: string;
  color: string;
  background: string;
  border: string;
}

export const BILLIARD_STATUS_STYLES: Readonly<Record<string, StatusStyle>> = {
  idle: { label: 'billiard.utils.status.idle', fallback: 'Idle', color: '#16a34a', background: '#f0fdf4', border: '#86efac' },
  playing: { label: 'billiard.utils.status.playing', fallback: 'Playing', color: '#d97706', background: '#fffbeb', border: '#fcd34d' },
  reserved: { label: 'billiard.utils.status.reserved', fallback: 'Reserved', color: '#2563eb', background: '#eff6ff', border: '#93c5fd' },
  maintenance: {
    label: 'billiard.utils.status.maintenance',
    fallback: 'Maintenance',
    color: '#9ca3af',
    background: '#f9fafb',
    border: '#d1d5db',
  },
};

export const statusStyle = (status: string): StatusStyle => BILLIARD_STATUS_STYLES[status] ?? BILLIARD_STATUS_STYLES.idle;

export const RESERVATION_STATUS_COLORS: Readonly<Record<string, string>> = {
  pending: '#f59e0b',
  confirmed: '#2563eb',
  arrived: '#16a34a',
  cancelled: '#9ca3af',
};

export const reservationStatusOf = (status: string): string => (status in RESERVATION_STATUS_COLORS ? status : 'pending');

// The types a new table may take, in list order.
export const TABLE_TYPES = ['standard', 'pool', 'snooker', 'russian', 'carom', 'vip'] as const;

export const BILLIARD_TABLE_TYPE_KEYS: Readonly<Record<string, string>> = {
  standard: 'billiard.utils.type.standard',
  pool: 'billiard.utils.type.pool',
  snooker: 'billiard.utils.type.snooker',
  russian: 'billiard.utils.type.russian',
  american: 'billiard.utils.type.american',
  carom: 'billiard.utils.type.carom',
  vip: 'billiard.tableType.vip',
};

export const LIGHT_DRIVER_OPTIONS: readonly { value: '' | 'http_relay' | 'tuya' | 'mqtt'; label: string; fallback: string }[] = [
  { value: '', label: 'billiard.lightDriver.none', fallback: 'None (visual only)' },
  { value: 'http_relay', label: 'billiard.lightDriver.httpRelay', fallback: 'HTTP Relay (ESP8266 / Arduino)' },
  { value: 'tuya', label: 'billiard.lightDriver.tuya', fallback: 'Tuya Cloud' },
  { value: 'mqtt', label: 'billiard.lightDriver.mqtt', fallback: 'MQTT (soon)' },
];
