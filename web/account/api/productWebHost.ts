// Host name of the product's web application; web links under it open in-app screens. A build setting.
const PRODUCT_WEB_HOST: string = import.meta.env.VITE_VELMAR_WEB_HOST ?? 'velmar.app';

export function getProductWebHost(): string {
  return PRODUCT_WEB_HOST;
}
