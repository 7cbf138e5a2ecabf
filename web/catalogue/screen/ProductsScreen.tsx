import { getProductStockByWarehouses, listProductOperationItems } from '@/stock';
import ProductsPage from './ProductsPage';
import type { ProductStockSource } from './productStockSource';

// The products screen with the stock it shows per product.
const productStock: ProductStockSource = {
  stockByWarehouses: getProductStockByWarehouses,
  operationLines: listProductOperationItems,
};

export default function ProductsScreen() {
  return <ProductsPage stock={productStock} />;
}
