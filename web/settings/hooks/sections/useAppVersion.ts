import { useEffect, useState } from 'react';
import { invoke } from '@/app/native/bridge';

// The shell's version, read once; a failure leaves it out.
export function useAppVersion(): string | null {
  const [version, setVersion] = useState<string | null>(null);
  useEffect(() => {
    let current = true;
    invoke<string>('plugin:app|version').then(
      (answer) => current && setVersion(String(answer)),
      () => undefined,
    );
    return () => {
      current = false;
    };
  }, []);
  return version;
}
