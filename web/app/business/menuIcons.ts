import {
  ArrowLeftRight, BarChart2, BookUser, Boxes, CalendarClock, Car, CircleDot, ClipboardList, Factory, Globe, LayoutDashboard,
  Package, Pill, Receipt, Route, Settings, ShoppingBag, ShoppingCart, Store, TrendingUp, Truck, Users, UtensilsCrossed,
  Warehouse, type LucideIcon,
} from 'lucide-react';

// The icons menu items, modules and business types name; a name without one here shows the package icon.
const MENU_ICONS: Readonly<Record<string, LucideIcon>> = {
  ArrowLeftRight, BarChart2, BookUser, Boxes, CalendarClock, Car, CircleDot, ClipboardList, Factory, Globe, LayoutDashboard,
  Package, Pill, Receipt, Route, Settings, ShoppingBag, ShoppingCart, Store, TrendingUp, Truck, Users, UtensilsCrossed,
  Warehouse,
};

export function menuIcon(name: string): LucideIcon {
  return MENU_ICONS[name] ?? Package;
}
