// The push-messaging project's settings, a build setting (VITE_PUSH_PROJECT_CONFIG, JSON). Absent: push is off.
export interface PushProjectConfig {
  apiKey: string;
  authDomain?: string;
  projectId: string;
  storageBucket?: string;
  messagingSenderId: string;
  appId: string;
  measurementId?: string;
}

export function readPushProjectConfig(raw: string | undefined = import.meta.env.VITE_PUSH_PROJECT_CONFIG): PushProjectConfig | null {
  if (!raw) return null;
  try {
    const config = JSON.parse(raw) as Partial<PushProjectConfig>;
    const usable = ['apiKey', 'projectId', 'messagingSenderId', 'appId'].every(
      (key) => typeof config[key as keyof PushProjectConfig] === 'string' && config[key as keyof PushProjectConfig] !== '',
    );
    return usable ? (config as PushProjectConfig) : null;
  } catch {
    console.warn('[push] the push project configuration is not valid JSON; push stays off');
    return null;
  }
}
