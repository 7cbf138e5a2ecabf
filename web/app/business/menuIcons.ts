import {
  ArrowLeftRight, BarChart2, BookUser, CalendarClock, CircleDot, ClipboardList, Globe, LayoutDashboard, Package, Pill,
  Route, Settings, ShoppingBag, ShoppingCart, Store, TrendingUp, Truck, Users, Warehouse, type LucideIcon,
} from 'lucide-react';

// The icons menu items name; a name without one here shows the package icon.
const MENU_ICONS: Readonly<Record<string, LucideIcon>> = {
  ArrowLeftRight, BarChart2, BookUser, CalendarClock, CircleDot, ClipboardList, Globe, LayoutDashboard, Package, Pill,
  Route, Settings, ShoppingBag, ShoppingCart, Store, TrendingUp, Truck, Users, Warehouse,
};

export function menuIcon(name: string): LucideIcon {
  return MENU_ICONS[name] ?? Package;
}
