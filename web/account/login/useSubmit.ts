import { useCallback, useState } from 'react';
import { getApiErrorMessage } from '@/account/api/errors';

// A form's sending state and error line: a failure shows the server's message or the form's fallback.
export function useSubmit(fallback: string) {
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<string | null>(null);
  const run = useCallback(
    async (task: () => Promise<void>) => {
      setBusy(true);
      setError(null);
      try {
        await task();
      } catch (failure) {
        setError(getApiErrorMessage(failure, fallback));
      } finally {
        setBusy(false);
      }
    },
    [fallback],
  );
  return { busy, error, run };
}
