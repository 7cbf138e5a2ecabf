// The cargo repository: SQL and queued sync, no React.
export * from './vehicles';
export * from './drivers';
export * from './orders';
export * from './orderStatus';
export * from './orderItems';
export * from './orderDetail';
export * from './orderDelete';
export * from './proof';
export * from './maintenance';
export * from './figures';
export * from './driverInvites';
