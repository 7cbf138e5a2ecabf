// The editor's query keys; the page lives on the server for the signed-in business.
export const myPageKeys = {
  page: ['my-page'] as const,
  customRequest: ['custom-page-request'] as const,
  shopOrders: ['shop-orders'] as const,
};
