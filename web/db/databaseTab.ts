// Where the browser build's database is open: one tab of the origin holds it. The chrome shows a full-page
// state instead of the screens while it is open elsewhere, moved away or cannot be kept at all.
import { createStore } from 'zustand/vanilla';

export type DatabaseTabPlace =
  | 'opening'
  // Held by another tab of the origin; `moveHere` asks it to close its database.
  | 'inAnotherTab'
  // Waiting for the other tab to close it.
  | 'takingOver'
  | 'here'
  // Closed here because another tab took it; `moveHere` takes it back.
  | 'movedAway'
  // No storage that keeps it (no workers, no origin-private file system): nothing may be entered.
  | 'unavailable';

export interface DatabaseTabState {
  place: DatabaseTabPlace;
  moveHere?: () => void;
  reason?: string;
}

export const databaseTab = createStore<DatabaseTabState>(() => ({ place: 'opening' }));

// The screens stand only while the database is here or still opening.
export const screensMayShow = (place: DatabaseTabPlace) => place === 'opening' || place === 'here';
