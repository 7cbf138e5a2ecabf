// Thin stand-in until incoming shop orders land: the number of new incoming orders.
export function useNewOrdersCount(): number {
  return 0;
}
