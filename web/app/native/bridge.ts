// Page side of the desktop shell's invoke bridge. The shell installs window.__VELMAR__ before any page script.
export interface NativeBridge {
  invoke(command: string, args?: Record<string, unknown>): Promise<unknown>;
  listen(event: string, handler: (payload: unknown) => void): Promise<number>;
  unlisten(event: string, id: number): Promise<void>;
}

declare global {
  interface Window {
    __VELMAR__?: NativeBridge;
  }
}

export function isDesktopApp(): boolean {
  return typeof window !== 'undefined' && window.__VELMAR__ !== undefined;
}

function bridge(): NativeBridge {
  const found = typeof window !== 'undefined' ? window.__VELMAR__ : undefined;
  if (!found) throw new Error('Not running inside the desktop shell');
  return found;
}

export function invoke<T = unknown>(command: string, args: Record<string, unknown> = {}): Promise<T> {
  return bridge().invoke(command, args) as Promise<T>;
}

// Subscribes to a shell event; resolves to a function that unsubscribes.
export async function listen<T = unknown>(event: string, handler: (payload: T) => void): Promise<() => void> {
  const b = bridge();
  const id = await b.listen(event, handler as (payload: unknown) => void);
  return () => void b.unlisten(event, id);
}
