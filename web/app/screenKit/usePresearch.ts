import { useState } from 'react';
import { useLocation } from 'react-router';

// The text the command palette handed to this screen, read once when the screen mounts.
export function usePresearch(): string {
  const location = useLocation();
  const [initial] = useState(() => {
    const state = location.state as { presearch?: unknown } | null;
    return typeof state?.presearch === 'string' ? state.presearch : '';
  });
  return initial;
}
