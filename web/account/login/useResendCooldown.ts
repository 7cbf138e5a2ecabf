import { useCallback, useEffect, useRef, useState } from 'react';
import { RESEND_COOLDOWN_SECONDS } from './loginRules';

// Seconds left before another code may be asked for, counted down once a second.
export function useResendCooldown() {
  const [secondsLeft, setSecondsLeft] = useState(0);
  const timer = useRef<ReturnType<typeof setInterval> | null>(null);
  const stop = () => {
    if (timer.current !== null) clearInterval(timer.current);
    timer.current = null;
  };
  useEffect(() => stop, []);
  const start = useCallback(() => {
    stop();
    setSecondsLeft(RESEND_COOLDOWN_SECONDS);
    timer.current = setInterval(() => {
      setSecondsLeft((left) => {
        if (left <= 1) stop();
        return Math.max(0, left - 1);
      });
    }, 1000);
  }, []);
  return { secondsLeft, start };
}
