import ProductsPage from './ProductsPage';
import { providedProductStock } from '../hooks/productStockSource';

// The products screen with the stock it shows per product, as the stock feature provides it.
export default function ProductsScreen() {
  return <ProductsPage stock={providedProductStock()} />;
}
