import { useLayoutEffect, useRef } from 'react';

// A ref holding the value of the last committed render, for handlers registered once that must call the
// newest callback.
export function useLatest<T>(value: T): { readonly current: T } {
  const ref = useRef(value);
  useLayoutEffect(() => {
    ref.current = value;
  });
  return ref;
}
