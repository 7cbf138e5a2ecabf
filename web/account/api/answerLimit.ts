import type { AxiosRequestConfig } from 'axios';

// An answer past this size, counted after decompression, fails as a request.
export const API_ANSWER_LIMIT_BYTES = 128 * 1024 * 1024;

// axios's fetch adapter names itself in a "User-Agent" header. WebKit sends it, so every request would need the
// server's leave for that header first (and fails without it); requests go without it, as over XMLHttpRequest.
function fetchWithoutAgentHeader(input: RequestInfo | URL, init?: RequestInit): Promise<Response> {
  const request = new Request(input, init);
  request.headers.delete('User-Agent');
  return fetch(request);
}

// Every server answer is read as a stream and dropped past the limit (a gzip bomb or an answer that never
// ends), and the time-out covers the whole exchange, body included.
export const BOUNDED_ANSWER: Pick<AxiosRequestConfig, 'adapter' | 'maxContentLength' | 'env'> = {
  adapter: 'fetch',
  maxContentLength: API_ANSWER_LIMIT_BYTES,
  env: { fetch: fetchWithoutAgentHeader },
};
