import type { AxiosDefaults, AxiosInstance } from 'axios';
import { BOUNDED_ANSWER } from './answerLimit';
import { getServerUrl } from './serverUrl';

export const API_TIMEOUT_MS = 15_000;

// The server client's settings. The client itself (axios and its rules) loads with the first request, so a page
// that asks the server nothing never loads it; it then takes this very object as its defaults, so a change made
// here before or after that reaches every request.
// The base URL is read once, here; a changed server entry reaches apiClient after a restart.
const defaults = {
  baseURL: getServerUrl(),
  timeout: API_TIMEOUT_MS,
  ...BOUNDED_ANSWER,
  headers: { 'Content-Type': 'application/json' },
} as unknown as AxiosDefaults;

let loading: Promise<AxiosInstance> | undefined;

// A failed load (a chunk the network lost) is forgotten, so that the next request tries again.
function loadedClient(): Promise<AxiosInstance> {
  loading ??= import('./axiosClient').then(
    (module) => module.createAxiosClient(defaults),
    (error: unknown) => {
      loading = undefined;
      throw error;
    },
  );
  return loading;
}

type Method = 'request' | 'get' | 'delete' | 'head' | 'options' | 'post' | 'put' | 'patch';

// The client's method of that name, called once the client has loaded.
function method<K extends Method>(name: K): AxiosInstance[K] {
  return ((...args: unknown[]) => loadedClient().then((client) => Reflect.apply(client[name], client, args) as unknown)) as AxiosInstance[K];
}

export const apiClient = {
  defaults,
  request: method('request'),
  get: method('get'),
  delete: method('delete'),
  head: method('head'),
  options: method('options'),
  post: method('post'),
  put: method('put'),
  patch: method('patch'),
};
